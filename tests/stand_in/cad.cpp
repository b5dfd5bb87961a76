#include "tests/stand_in/cad.h"

#include <oleauto.h>

#include <map>
#include <optional>
#include <utility>

#include "automation/text.h"
#include "common/error.h"
#include "tests/stand_in/identifiers.h"
#include "tests/stand_in/part_file.h"

namespace quistrel::stand_in {
namespace {

int live_objects = 0;
bool unwanted_results_tolerated = false;

template <typename Type, typename... Arguments>
ComPtr<Type> Make(Arguments&&... arguments) {
  return new Type(std::forward<Arguments>(arguments)...);  // Counts from zero.
}

// IUnknown for an object with one interface, which may go by a second identifier.
template <typename Interface>
class Counted : public Interface {
 public:
  explicit Counted(const IID& alias = IID_IUnknown) : alias_(alias) {}
  virtual ~Counted() = default;

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (iid != IID_IUnknown && iid != __uuidof(Interface) && iid != alias_) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }

  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      delete this;
    }
    return left;
  }

 private:
  IID alias_;
  ULONG references_ = 0;
};

// Counts an object as live, and tells of its end.
class Life {
 public:
  Life(Observer observer, std::wstring name)
      : observer_(std::move(observer)), name_(std::move(name)) {
    ++live_objects;
  }
  Life(const Life&) = delete;
  ~Life() {
    --live_objects;
    observer_(L"free " + name_);
  }

 private:
  Observer observer_;
  std::wstring name_;
};

VARIANT ToVariant(IDispatch* object) {
  VARIANT value{};
  value.vt = VT_DISPATCH;
  value.pdispVal = object;
  object->AddRef();
  return value;
}

struct Call {
  // Whether it has exactly this shape. VT_EMPTY stands for no argument.
  bool Is(DISPID id, bool wants_result, VARTYPE argument = VT_EMPTY,
          std::optional<DISPID> name = {}) const {
    const WORD expected_kind =
        name == DISPID_PROPERTYPUT ? DISPATCH_PROPERTYPUT : DISPATCH_METHOD | DISPATCH_PROPERTYGET;
    const bool result_fits = result ? wants_result || unwanted_results_tolerated : !wants_result;
    return member == id && kind == expected_kind && result_fits &&
           arguments.cArgs == (argument == VT_EMPTY ? 0U : 1U) &&
           (argument == VT_EMPTY || Argument().vt == argument) &&
           arguments.cNamedArgs == (name ? 1U : 0U) &&
           (!name || arguments.rgdispidNamedArgs[0] == *name);
  }

  VARIANT& Argument() const { return arguments.rgvarg[0]; }

  DISPID member;
  WORD kind;
  DISPPARAMS& arguments;
  VARIANT* result;
};

constexpr bool kResult = true;
constexpr bool kNoResult = false;
constexpr VARTYPE kTextByReference = VT_BYREF | VT_BSTR;

// An automation object. By itself it has no members.
class Dispatch : public Counted<IDispatch> {
 public:
  Dispatch(const Observer& observer, const std::wstring& name, const IID& iid = IID_IDispatch)
      : Counted(iid), observer_(observer), life_(observer, name) {}

  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }

  STDMETHODIMP GetTypeInfo(UINT /*index*/, LCID /*locale*/, ITypeInfo** /*info*/) override {
    return E_NOTIMPL;
  }

  STDMETHODIMP GetIDsOfNames(REFIID /*iid*/, LPOLESTR* /*names*/, UINT /*count*/, LCID /*locale*/,
                             DISPID* /*ids*/) override {
    observer_(L"bad call by name");
    return DISP_E_UNKNOWNNAME;
  }

  STDMETHODIMP Invoke(DISPID member, REFIID /*iid*/, LCID /*locale*/, WORD kind,
                      DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                      UINT* /*faulty_argument*/) override {
    const HRESULT code = Attempt([&] { Answer({member, kind, *arguments, result}); });
    if (code == DISP_E_EXCEPTION && exception) {
      *exception = {};
      exception->scode = E_FAIL;
      exception->bstrSource = SysAllocString(L"Stand-in CAD server");
      exception->bstrDescription = SysAllocString(L"The call failed, as it was told to.");
      exception->bstrHelpFile = SysAllocString(L"stand_in.chm");
    }
    return SUCCEEDED(code) ? S_OK : code;
  }

 protected:
  // Overrides pass on to this what they do not recognise.
  virtual void Answer(const Call& call) {
    if (call.member != DISPID_VALUE) {  // COM asks for that to turn an object into text.
      observer_(L"bad call " + std::to_wstring(call.member));
    }
    CheckCall(DISP_E_MEMBERNOTFOUND);
  }

  // Reports the event, and throws unless the call is to take its ordinary course.
  void Report(const std::wstring& event, const Call& call) const {
    const HRESULT verdict = observer_(event);
    if (verdict == kAnswerNull) {
      call.result->vt = VT_NULL;
    } else if (verdict == kAnswerStranger) {
      *call.result = ToVariant(Make<Dispatch>(observer_, L"stranger").Get());
    }
    if (verdict != S_OK) {
      throw Error(verdict, event);
    }
  }

  Observer observer_;

 private:
  Life life_;
};

class Enumerator final : public Counted<IEnumVARIANT> {
 public:
  // Gives the element at an index, or nothing past the end; may throw.
  using Source = std::function<std::optional<VARIANT>(size_t index)>;

  static VARIANT Over(const Observer& observer, Source source) {
    VARIANT value{};
    value.vt = VT_UNKNOWN;
    value.punkVal = Make<Enumerator>(observer, std::move(source)).Detach();
    return value;
  }

  Enumerator(const Observer& observer, Source source)
      : source_(std::move(source)), life_(observer, L"enumerator") {}

  STDMETHODIMP Next(ULONG count, VARIANT* elements, ULONG* fetched) override {
    std::optional<VARIANT> element;
    const HRESULT code = count == 1 ? Attempt([&] { element = source_(index_++); }) : E_INVALIDARG;
    *elements = element.value_or(VARIANT{});
    if (fetched) {
      *fetched = element ? 1 : 0;
    }
    return FAILED(code) || element ? code : S_FALSE;
  }

  STDMETHODIMP Skip(ULONG /*count*/) override { return E_NOTIMPL; }
  STDMETHODIMP Reset() override { return E_NOTIMPL; }
  STDMETHODIMP Clone(IEnumVARIANT** /*copy*/) override { return E_NOTIMPL; }

 private:
  Source source_;
  size_t index_ = 0;
  Life life_;
};

class Variable final : public Dispatch {
 public:
  // The variables that exist, by identity, so that a collection can tell what it is given.
  static inline std::map<IUnknown*, std::wstring> names;

  Variable(const Observer& observer, const PartLine& line)
      : Dispatch(observer, L"variable " + line.name, kVariable), value_(line.value) {
    names[this] = line.name;
  }
  ~Variable() override { names.erase(this); }

 private:
  void Answer(const Call& call) override {
    if (!call.Is(9, kNoResult, kTextByReference, 0)) {
      return Dispatch::Answer(call);
    }
    // Written first, so that even a call that fails leaves a text behind.
    SysReAllocString(call.Argument().pbstrVal, value_.c_str());
    Report(L"value " + names.at(this), call);
  }

  std::wstring value_;
};

using Part = std::shared_ptr<const std::vector<PartLine>>;

class Variables final : public Dispatch {
 public:
  Variables(const Observer& observer, Part part)
      : Dispatch(observer, L"variables", kVariables), part_(std::move(part)) {}

 private:
  void Answer(const Call& call) override {
    if (call.Is(DISPID_NEWENUM, kResult)) {
      Report(L"list variables", call);
      *call.result = Enumerator::Over(observer_, [observer = observer_, part = part_](size_t i) {
        CheckCall(observer(L"next " + std::to_wstring(i + 1)));
        return i < part->size() ? std::optional(ElementFor(observer, (*part)[i])) : std::nullopt;
      });
    } else if (call.Is(25, kResult, VT_DISPATCH) &&
               Variable::names.contains(call.Argument().pdispVal)) {
      const std::wstring name = Variable::names.at(call.Argument().pdispVal);
      Report(L"name " + name, call);
      call.result->vt = VT_BSTR;
      call.result->bstrVal = SysAllocString(name.c_str());
    } else {
      Dispatch::Answer(call);
    }
  }

  static VARIANT ElementFor(const Observer& observer, const PartLine& line) {
    if (line.name == L"#") {
      VARIANT number{};
      number.vt = VT_I4;
      number.lVal = 1;
      return number;
    }
    return line.name == L"?" ? ToVariant(Make<Dispatch>(observer, L"stranger").Get())
                             : ToVariant(Make<Variable>(observer, line).Get());
  }

  Part part_;
};

// An application's open documents, by path.
using OpenParts = std::map<std::wstring, ComPtr<IDispatch>>;

class Document final : public Dispatch {
 public:
  // Gives the document that is already open, if there is one.
  static IDispatch* Open(const Observer& observer, const std::shared_ptr<OpenParts>& open,
                         const std::wstring& path) {
    if (!open->contains(path)) {
      open->emplace(path, Make<Document>(observer, open, path).Get());
    }
    return open->at(path).Get();
  }

  Document(const Observer& observer, const std::shared_ptr<OpenParts>& open,
           const std::wstring& path)
      : Dispatch(observer, L"document", kDocument),
        open_(open),
        path_(path),
        part_(std::make_shared<std::vector<PartLine>>(ReadPartFile(path))) {}

 private:
  void Answer(const Call& call) override {
    if (call.Is(8193, kResult)) {
      Report(L"variables", call);
      *call.result = ToVariant(Make<Variables>(observer_, part_).Get());
    } else if (call.Is(6, kNoResult)) {
      Report(L"close", call);
      if (const auto open = open_.lock()) {
        open->erase(path_);
      }
    } else {
      Dispatch::Answer(call);
    }
  }

  std::weak_ptr<OpenParts> open_;
  std::wstring path_;
  Part part_;
};

class Documents final : public Dispatch {
 public:
  Documents(const Observer& observer, std::shared_ptr<OpenParts> open)
      : Dispatch(observer, L"documents", kDocuments), open_(std::move(open)) {}

 private:
  void Answer(const Call& call) override {
    if (call.Is(DISPID_NEWENUM, kResult)) {
      Report(L"list documents", call);
      *call.result = Enumerator::Over(observer_, [observer = observer_, open = *open_](size_t i) {
        const HRESULT verdict = observer(L"next document");
        CheckCall(verdict);
        std::optional<VARIANT> element;
        if (i < open.size()) {
          IDispatch* document = std::next(open.begin(), static_cast<int>(i))->second.Get();
          element = verdict == kAnswerNull ? VARIANT{} : ToVariant(document);
        }
        return element;
      });
    } else if (call.Is(6, kResult, kTextByReference)) {
      Open(call);
    } else {
      Dispatch::Answer(call);
    }
  }

  void Open(const Call& call) {
    BSTR* const argument = call.Argument().pbstrVal;
    const std::wstring path = ToString(*argument);
    try {
      Report(L"open " + path, call);
    } catch (const Error& error) {
      if (error.Code() == kMovePath) {
        SysReAllocString(argument, (path + L".moved").c_str());
      } else if (error.Code() == kAnswerFreshObject) {
        *call.result = ToVariant(Make<Document>(observer_, open_, path).Get());
      } else if (error.Code() == kOpenAnotherToo) {
        open_->emplace(L"another", Make<Document>(observer_, open_, path).Get());
        *call.result = ToVariant(Document::Open(observer_, open_, path));
      }
      throw;
    }
    *call.result = ToVariant(Document::Open(observer_, open_, path));
  }

  std::shared_ptr<OpenParts> open_;
};

class Application final : public Dispatch {
 public:
  Application(const Observer& observer, const std::vector<std::wstring>& open_parts)
      : Dispatch(observer, L"application", kApplication) {
    for (const std::wstring& path : open_parts) {
      Document::Open(observer, open_, path);
    }
  }

 private:
  void Answer(const Call& call) override {
    const auto switches_off = [&call](DISPID setting) {
      return call.Is(setting, kNoResult, VT_BOOL, DISPID_PROPERTYPUT) && !call.Argument().boolVal;
    };
    if (call.Is(21, kResult)) {
      Report(L"documents", call);
      *call.result = ToVariant(Make<Documents>(observer_, open_).Get());
    } else if (switches_off(18) || switches_off(59)) {
      Report(L"put " + std::to_wstring(call.member), call);
    } else if (call.Is(40, kNoResult)) {
      Report(L"quit", call);
      open_->clear();
    } else {
      Dispatch::Answer(call);
    }
  }

  std::shared_ptr<OpenParts> open_ = std::make_shared<OpenParts>();
};

class Factory final : public Counted<IClassFactory> {
 public:
  explicit Factory(std::function<Object()> create) : create_(std::move(create)) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    *object = nullptr;
    return outer ? CLASS_E_NOAGGREGATION
                 : Attempt([&] { CheckCall(create_()->QueryInterface(iid, object)); });
  }

  STDMETHODIMP LockServer(BOOL /*lock*/) override { return S_OK; }

 private:
  std::function<Object()> create_;
};

}  // namespace

Object NewApplication(const std::wstring& name, const Observer& observer,
                      const std::vector<std::wstring>& open_parts) {
  const Observer named = [=](const std::wstring& event) { return observer(name + L": " + event); };
  return Make<Application>(named, open_parts).Get();
}

void TolerateUnwantedResults() {
  unwanted_results_tolerated = true;
}

int LiveObjects() {
  return live_objects;
}

ClassRegistration::ClassRegistration(DWORD context, DWORD use, std::function<Object()> create) {
  CheckCall(CoRegisterClassObject(kClassId, Make<Factory>(std::move(create)).Get(), context, use,
                                  &cookie_));
}

ClassRegistration::~ClassRegistration() {
  CoRevokeClassObject(cookie_);
}

RunningRegistration::RunningRegistration(const Object& application) {
  CheckCall(RegisterActiveObject(application.Get(), kClassId, ACTIVEOBJECT_STRONG, &cookie_));
}

RunningRegistration::~RunningRegistration() {
  RevokeActiveObject(cookie_, nullptr);
}

}  // namespace quistrel::stand_in

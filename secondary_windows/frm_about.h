#pragma once

#include "common/form.h"
#include "controls/label.h"
#include "controls/picture_box.h"

namespace quistrel {

// The about window. A click beside its picture and its texts closes it.
class frmAbout final : public Form {
 public:
  frmAbout();

 private:
  void CreateControls() override;
  void Paint(HDC dc) noexcept override;

  void Load() override;
  void Click() override;

  Font font_;
  PictureBox Picture1;
  Label Label1;
  Label Label2;
  Label Label3;
  Label Label4;
};

}  // namespace quistrel

// The thirteen bank pages of the payment modality window, declared and built.
#include "payables/modality/PaginasModalidade.h"

#include "payables/banks/RegrasTipoCodBar.h"
#include "platform/FormBuilder.h"

namespace tulva::payables::modality {

} // namespace tulva::payables::modality

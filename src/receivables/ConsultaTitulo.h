#pragma once

class QWidget;

namespace tulva::receivables {

// Opens one title of the company read-only in the title detail, through a titles list made for
// it (owned by dono) and released afterwards, also on failure. Every control of the detail is
// disabled but its exit; nothing can be saved.
void AbreTituloReceberConsulta(QWidget* dono, double empresa, double titulo);

} // namespace tulva::receivables

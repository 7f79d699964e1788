#pragma once

// Two lookups of the entry item that other steps of the item call: the asset's id by its code in
// a company, and a material's situation ("B": blocked). Each reads one bound statement on the
// connection given and lets database errors pass.

#include <QString>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::items {

// ID_BEM of the company's asset of that code; 0 when there is none.
double BuscaIdBem(platform::Connection& banco, double codigoBem, double codigoEmpresa);
// SITUACAO of the material of that code (bound as text); empty when there is no such material.
QString SituacaoMaterial(platform::Connection& banco, const QString& codigoMaterial);

} // namespace tulva::entry_notes::items

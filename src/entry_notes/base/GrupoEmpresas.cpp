#include "GrupoEmpresas.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes {

QString SqlEmpresasDoGrupo()
{
    return uR"(sedes AS (
  SELECT CAST(:CODIGO_EMPRESA AS numeric) AS codigo_empresa
  UNION SELECT fi.codigo_empresa FROM tulva_fis.filial fi WHERE fi.codigo_empresa_filial = CAST(:CODIGO_EMPRESA AS numeric)),
empresas AS (
  SELECT codigo_empresa FROM sedes
  UNION SELECT fi.codigo_empresa_filial FROM tulva_fis.filial fi WHERE fi.codigo_empresa IN (SELECT codigo_empresa FROM sedes)))"_s;
}

} // namespace tulva::entry_notes

#include "ContasNotaEntrada.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes {

QString SqlContaDaEmpresa()
{
    return uR"(
       (cc.codigo_empresa = CAST(:empresa AS numeric)
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f
                                  WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric))))"_s;
}

QString SqlContaReferenciada()
{
    return uR"(
       AND (CAST(:referenciada AS numeric) <> 1 OR EXISTS (
             SELECT 1 FROM tulva_mat.nota_entrada_documentos nd
               JOIN tulva_mat.nota_entrada_custo nc ON nc.sequencial_nota_entrada = nd.nota_entrada_relacionada
              WHERE nd.sequencial_nota_entrada = CAST(:nota AS numeric) AND nc.codigo_conta_contabil = cc.codigo_conta_contabil))
       AND (CAST(:referenciada AS numeric) <> 2 OR EXISTS (
             SELECT 1 FROM tulva_mat.item_entrada i
               JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
               JOIN tulva_mat.grupo_conta_contabil gc ON gc.codigo_familia = m.codigo_familia AND gc.codigo_grupo = m.codigo_grupo
              WHERE gc.conta_despesa_estoque = cc.codigo_conta_contabil AND gc.codigo_empresa = CAST(:empresa AS numeric)
                AND i.sequencial_nota_entrada = CAST(:nota AS numeric))))"_s;
}

} // namespace tulva::entry_notes

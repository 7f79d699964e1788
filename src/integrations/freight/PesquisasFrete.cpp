// The lookup lists the freight windows share.
#include "integrations/freight/PesquisasFrete.h"

namespace tulva::integrations::freight {

// Holds the lookup lists' SELECT texts, whose named parameters are bound by whoever runs them.
// DISTINCT is needed here because an entity related through several of the user's types would
// otherwise be listed once for each.
const char* const kSqlPesquisaEntidades = R"(
    SELECT DISTINCT e.id_entidade AS "Entidade", e.nome AS "Razão Social", e.fantasia AS "Fantasia", e.cpf_cnpj AS "CPF / CNPJ"
      FROM tulva_ven.entidade e
      JOIN tulva_ven.relacionamento_entidade r ON r.id_entidade = e.id_entidade
     WHERE r.id_tipo_entidade IN (SELECT i.id_tipo_entidade
                                    FROM tulva_ven.setup_entidade s
                                    JOIN tulva_ven.item_setup_entidade i ON i.id_setup_entidade = s.id_setup_entidade
                                   WHERE s.username = :USERNAME)
     ORDER BY 2)";

// A Null situation counts as 'A', so a nature without one is still listed.
const char* const kSqlPesquisaNaturezas = R"(
    SELECT n.id_natureza_carga AS "Código", n.descricao AS "Descrição"
      FROM tulva_pec.natureza_carga n WHERE coalesce(n.situacao, 'A') <> 'I' ORDER BY n.id_natureza_carga)";

// A kind other than 1, 2 or 3 leaves "Tipo" Null, but its price is still listed.
const char* const kSqlPesquisaPrecos = R"(
    SELECT p.id_preco_frete AS "Código", p.complemento_cidade AS "Descrição",
           CASE p.tipo_frete WHEN 1 THEN 'CARNE' WHEN 2 THEN 'FARINHA' WHEN 3 THEN 'SEBO' END AS "Tipo"
      FROM tulva_pec.preco_frete p WHERE p.codigo_empresa = :EMPRESA ORDER BY p.complemento_cidade, p.tipo_frete)";

} // namespace tulva::integrations::freight

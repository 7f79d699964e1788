#pragma once

// What the transport-management console's roads through the host share: romaneio 1775 of company 1
// with its three authorised notes, and company 1 made the platform's company for one road (branch
// code 12, API 177 of seed `multicte` pointed at a stand-in of its own with the road's token).
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "support/Seeds.h"

#include <QString>

namespace tulva::test {

// Romaneio 1775 of company 1: orders 17751 to 17753 with notes 551 to 553 to the seed's three
// addressees, one item each of the seed's chilled product.
inline void CargaMultiCTeDaEmpresa1(platform::Connection& banco)
{
    // The whole load is one DO statement, so a failing insert undoes the others, and testing for
    // romaneio 1775 alone tells whether all of it exists. The notes take their addressees from
    // entidade rows 17721 to 17723, so these must be there first; a missing one would drop its
    // note from the join. For n = 2 this gives order and note 17752, number 552, addressee 17722
    // of type F, total 200, gross weight 21, net weight 20 and item 177502 with quantity 20.
    banco.execute(QStringLiteral(R"(DO $t$ BEGIN
        IF NOT EXISTS (SELECT 1 FROM tulva_ven.romaneio WHERE sequencial_romaneio = 1775) THEN
            INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, sequencial_transportadora,
                                            placa_veiculo, placa_reboque, placa_reboque2, uf_placa, tipo_transporte, km_inicial,
                                            km_final, codigo_motorista, id_tipo_operacao_transp, sequencial_setor_entrega)
            VALUES (1775, 1, current_date, 1771, 'ABC 1D23', 'REB1A11', 'REB 2B22', 'SC', 'PR', 1000, 1320, 1771, 1771, 1771);
            INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao,
                                          sequencial_romaneio, ordem_carregamento, reentrega)
            SELECT 17750 + n, 17750 + n, 1, 17720 + n, 'F', 1775, n, 0 FROM generate_series(1, 3) n;
            INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, serie, codigo_empresa, modelo, especie,
                                               id_entidade_dest, codigo_entidade_dest, nome_dest, tipo_dest, documento_dest,
                                               logradouro_dest, numero_dest, bairro_dest, codigo_municipio_dest, municipio_dest,
                                               cep_dest, valor_total, peso_bruto, peso_liquido, sequencial_romaneio,
                                               sequencial_pedido, data_emissao)
            SELECT 17750 + n, 'A', 550 + n, '1', 1, '55', 'NFE', 17720 + n, 17720 + n, e.nome,
                   CASE n WHEN 1 THEN 'J' WHEN 2 THEN 'F' ELSE 'E' END, e.cpf_cnpj, e.endereco, e.numero, e.bairro, 3550308,
                   'SÃO PAULO', '01001000', 100 * n, 10.5 * n, 10 * n, 1775, 17750 + n, current_date
              FROM generate_series(1, 3) n JOIN tulva_ven.entidade e ON e.id_entidade = 17720 + n;
            INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                                              sequencial_romaneio, codigo_empresa, especie, valor_total_nota, peso_bruto,
                                              peso_liquido, codigo_cliente, data_emissao)
            SELECT 17750 + n, 550 + n, '1', 'A', 17750 + n, 17750 + n, 1775, 1, 'NFE', 100 * n, 10.5 * n, 10 * n, 17720 + n,
                   current_date
              FROM generate_series(1, 3) n;
            INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) SELECT 1775, 17750 + n FROM generate_series(1, 3) n;
            INSERT INTO tulva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao_item, unidade_medida,
                                             valor_unitario, quantidade)
            SELECT 177500 + n, 17750 + n, 1771, 'PICANHA RESFRIADA KG', 'KG', 2.5, 10 * n FROM generate_series(1, 3) n;
        END IF;
    END $t$)"));
}


// Company 1 on the platform while it lives: the seed `multicte` when missing, the load's
// integration rows emptied, PARAMETROS' branch code and API and the API's address and token set;
// all set back when it goes.
class PlataformaMultiCTeEmpresa1 {
public:
    // Declared inline so that the header can hold the definition, and public so that a test can
    // look for this token in calls or output.
    static inline const QString kToken = QStringLiteral("token-multicte-host");

    // The order counts: the updates change existing rows only, so API 177 and the parameters row
    // must be in place before them.
    explicit PlataformaMultiCTeEmpresa1(platform::Connection& banco) : banco_(banco)
    {
        SemeiaSeFaltar(banco, "multicte", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 177"));
        CargaMultiCTeDaEmpresa1(banco);
        // Rows left by an earlier run would make the load look already integrated, so both tables
        // are emptied for this romaneio, items first.
        banco.execute(QStringLiteral("DELETE FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1775"));
        banco.execute(QStringLiteral("DELETE FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1775"));
        plataforma.defineToken(kToken);
        banco.execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, token = :token WHERE id_integracao_api = 177"),
                      {{QStringLiteral("url"), plataforma.urlTms()}, {QStringLiteral("token"), kToken}});
        // Makes sure that the update below finds a row for company 1. A row already there keeps
        // its other values.
        banco.execute(QStringLiteral("INSERT INTO tulva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING"));
        banco.execute(QStringLiteral("UPDATE tulva_ven.parametros SET codigo_filial_integ_multi_cte = 12, id_integracao_api_multi_cte = 177 "
                                     "WHERE codigo_empresa = 1"));
    }
    ~PlataformaMultiCTeEmpresa1()
    {
        banco_.execute(QStringLiteral("UPDATE tulva_ven.parametros SET codigo_filial_integ_multi_cte = NULL, id_integracao_api_multi_cte = NULL "
                                      "WHERE codigo_empresa = 1"));
        banco_.execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = 'http://127.0.0.1:9', token = 'token-multicte-teste' "
                                      "WHERE id_integracao_api = 177"));
    }
    // A copy would set the shared rows back a second time, while the other object might still need
    // them. Deleting the copy operations also leaves the class without moves.
    PlataformaMultiCTeEmpresa1(const PlataformaMultiCTeEmpresa1&) = delete;
    PlataformaMultiCTeEmpresa1& operator=(const PlataformaMultiCTeEmpresa1&) = delete;

    // Public so that a test can prepare answers and read the received calls directly.
    host::ServicoSoapLocal plataforma;

private:
    // Not owned; the destructor still uses it, so the connection must be declared before this
    // object.
    platform::Connection& banco_;
};

} // namespace tulva::test

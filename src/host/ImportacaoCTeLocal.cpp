// Company 1's configuration for importing the platform stand-in's CT-e (see the header).
#include "host/ImportacaoCTeLocal.h"

#include "platform/Database.h"

#include <QTextStream>

#include <exception>

namespace tulva::host {

namespace {

// The start of automatic entry taxes and company 1's Multi CT-e settings, as one unit.
void GravaConfiguracao(platform::Connection& banco, const QVariant& inicio, const QVariant (&parametros)[4])
{
    // The reference to an array of exactly four lets the compiler refuse a list of another length,
    // but the order is kept by hand: category, complementary category, account, cost object. The
    // constructor's SELECT reads the columns in that same order, so a change to one needs the same
    // change in the other.
    platform::Transaction unidade(banco);
    // No WHERE here, so each row of config_tulva gets the value, while the constructor reads it
    // back from one row only. Both lean on the table holding a single row.
    banco.execute(QStringLiteral("UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = :inicio"),
                  {{QStringLiteral("inicio"), inicio}});
    // The row has to exist before the UPDATE below, which would match nothing and change nothing
    // for a company without one. An existing row is left as it is.
    banco.execute(QStringLiteral("INSERT INTO tulva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING"));
    banco.execute(QStringLiteral("UPDATE tulva_ven.parametros SET multicte_categoria = :categoria, multicte_comp_categoria = :comp, "
                                 "multicte_conta_contabil = :conta, multicte_objeto_custo = :objeto WHERE codigo_empresa = 1"),
                  {{QStringLiteral("categoria"), parametros[0]},
                   {QStringLiteral("comp"), parametros[1]},
                   {QStringLiteral("conta"), parametros[2]},
                   {QStringLiteral("objeto"), parametros[3]}});
    unidade.commit();
}

} // namespace

// The order of the steps is fixed: seed the records, read the settings in force, then write the
// import's own. The write comes last because a constructor that throws gets no destructor call, so
// a failure in the earlier steps finds the settings still untouched. The connection is used again
// by the destructor and has to outlive the object. Objects whose lives overlap must go in the
// reverse order of their making, since each puts back what it read itself.
ImportacaoCTeEmpresa1::ImportacaoCTeEmpresa1(platform::Connection& banco) : banco_(banco)
{
    // Supplier 96770 stands for the whole set: when it is there, the block does nothing. That
    // holds because a DO block is one statement, so an insert that fails undoes the ones before it
    // and the supplier with them. Codes that other data may share, such as unit UN or nature 2353,
    // use ON CONFLICT and keep their present contents. Rows come after those they name, as
    // material 96779 after room 96770. DO takes no bound parameters, hence the literals.
    banco.execute(QStringLiteral(R"(DO $cte$ BEGIN
        IF NOT EXISTS (SELECT 1 FROM tulva_mat.fornecedor WHERE codigo_fornecedor = 96770) THEN
            INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, tipo_entidade, uf)
            VALUES (96770, 96770, 'TRANSPORTES CURITIBANOS LTDA', '34567890000130', 'J', 'PR');
            INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf)
            VALUES (96770, 96770, 'TRANSPORTES CURITIBANOS LTDA', '34567890000130', 'PR');
            INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, servicos)
            VALUES (96770, 'FRETES MULTI CT-E', NULL, 1);
            INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (96770, 'ALMOX FRETES', 1);
            INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'UNIDADE') ON CONFLICT DO NOTHING;
            INSERT INTO tulva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_almoxarifado)
            VALUES (96779, 'FRETE SOBRE VENDAS', 'UN', 'D', 96770);
            INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade) VALUES (96770, 96779, 0);
            INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (96779, 'UN', 1);
            INSERT INTO tulva_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material,
                                                           unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,
                                                           cst_pis_cofins, aliquota_pis, aliquota_cofins)
            VALUES (96770, 'frete', 96779, 'UN', '090', 12, '049', 0, '70', 1.65, 7.6);
            INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
            VALUES (2353, 'FRETE DE OUTRO ESTADO', 'E', 'FE') ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
            INSERT INTO tulva_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de,
                                                           codigo_natureza_operacao_para)
            VALUES (96770, '6353', '2353');
            INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao) VALUES ('090', 'OUTRAS', 1)
                ON CONFLICT DO NOTHING;
            INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao)
            VALUES ('049', 'E', 'OUTRAS', 2) ON CONFLICT DO NOTHING;
            INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao,
                                                                 aliq_pis_nao_cumulativo, aliq_cofins_nao_cumulativo,
                                                                 aliq_pis_cumulativo, aliq_cofins_cumulativo, codigo_tipo_tributacao)
            VALUES ('70', 'E', 'Sem credito', 1.65, 7.6, 0.65, 3, 2) ON CONFLICT DO NOTHING;
            INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (96770, 'FRETES SOBRE VENDAS');
            INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
            VALUES (96770, 1, '96770', 'FRETES SOBRE VENDAS');
            INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (96770, 'EXPEDICAO', 1);
            -- The purchase the CT-e refers to, of the sender 22333444000105, already entered and closed.
            INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, tipo_entidade, uf)
            VALUES (96771, 96771, 'FRIGORIFICO REMETENTE LTDA', '22333444000105', 'J', 'SP');
            INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf)
            VALUES (96771, 96771, 'FRIGORIFICO REMETENTE LTDA', '22333444000105', 'SP');
            INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd) VALUES (96771, 'COMPRAS', NULL);
            INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
                                                especie, sequencial_categoria_entrada, data_emissao, data_entrada, valor_total,
                                                total_produtos, chave_acesso_nfe, situacao)
            VALUES (96770, 1, 96771, 5501, '1', 'NFE', 96771, '2026-12-15', '2026-12-17', 45000.00, 45000.00,
                    '35261222333444000105550010000055011000055017', 'F');
        END IF;
    END $cte$)"));
    // The old values have to be read before GravaConfiguracao runs at the end, or the destructor
    // would put back the import's own settings.
    inicioAntes_ = banco.scalar(QStringLiteral("SELECT inicio_imposto_entrada_auto FROM tulva.config_tulva LIMIT 1"));
    const platform::Result antes = banco.exec(QStringLiteral(
        "SELECT multicte_categoria, multicte_comp_categoria, multicte_conta_contabil, multicte_objeto_custo "
        "FROM tulva_ven.parametros WHERE codigo_empresa = 1"));
    // Without a parameter row for company 1 the four values stay empty. The destructor then writes
    // those empties to the row GravaConfiguracao has inserted in the meantime; the row itself
    // remains.
    for (int i = 0; i < 4; ++i) parametrosAntes_[i] = antes.rowCount() ? antes.value(0, i) : QVariant();
    // The same number four times, but for different tables: the seed block gives 96770 to the
    // entry category, the account and the cost object alike. The second place, the complementary
    // category, reuses the entry category.
    const QVariant novos[4] = {96770, 96770, 96770, 96770};
    GravaConfiguracao(banco, QStringLiteral("2014-01-01 00:00:00"), novos);
}

ImportacaoCTeEmpresa1::~ImportacaoCTeEmpresa1()
{
    // An exception that leaves a destructor ends the program, so a failed restore is only reported
    // on stderr and the import's settings then stay in the database.
    try {
        GravaConfiguracao(banco_, inicioAntes_, parametrosAntes_);
    } catch (const std::exception& e) {
        QTextStream(stderr) << "A configuração da importação de CT-e da empresa 1 não voltou ao que era: " << e.what() << Qt::endl;
    }
}

} // namespace tulva::host

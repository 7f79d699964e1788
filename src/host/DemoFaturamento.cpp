// The demo's invoicing road, through the host program and the invoicing console of libtulvafat.
#include "host/DemoFaturamento.h"

#include "host/DemoCobranca.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QDate>

namespace tulva::host {

namespace {

// The sample romaneio, its order and invoiced note, and what a title of the note stands on; the
// note's titles are made afresh on every run.
void CadastrosFaturamento(platform::Connection& banco)
{
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (9601, 'RECEITAS', 'R')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho)
           VALUES (9601, 'RECEITA DE VENDAS (FATURAMENTO)', 9601) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira, sequencial_especie_titulo,
                  codigo_empenho)
           VALUES (9601, 'CARTEIRA (DEMONSTRAÇÃO)', 9017, 9001, 9601) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES (9601, 'Casa de Carnes Pantanal', 1)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, cidade, uf, id_entidade)
           VALUES (9601, 'Casa de Carnes Pantanal Ltda', 'J', '07.111.222/0001-33', 'Corumbá', 'MS', 9601) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.representante (codigo_representante, razao_social, id_entidade)
           VALUES (9601, 'AGENTE CENTRO-OESTE', 9601) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
           VALUES (9601, 1, current_date, 180, 'MSD4E21') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                  data_emissao, situacao)
           VALUES (9601, 96010, 1, 9601, 9601, current_date, 'F') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9601, 9601 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9601))",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, sequencial_pedido,
                  codigo_empresa, codigo_cliente, codigo_representante, id_especie_cobranca, valor_total_nota, data_emissao,
                  data_saida)
           VALUES (9601, 96001, '1', 'NF', 'G', 9601, 1, 9601, 9601, 9601, 2480, current_date, current_date)
           ON CONFLICT DO NOTHING)",
        R"(DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN
             (SELECT sequencial_titulo_receber FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 9601))",
        R"(DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 9601)",
        R"(SELECT setval('tulva_fin.sq_titulo_receber'::regclass,
                         greatest((SELECT max(sequencial_titulo_receber)::bigint FROM tulva_fin.titulo_receber),
                                  (SELECT last_value FROM tulva_fin.sq_titulo_receber))))",
    };
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

} // namespace

void DemoFaturamento(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosFaturamento(*banco);
    out << "Romaneio 9601's note 96001 opened from tulvafat's \"Faturamento de Saída\" through the host, its title added:"
        << Qt::endl;
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
               QStringLiteral("wait F_Faturamento\n"
                              "pick DBGrid1 Romaneio=9601\n"
                              "click b_nota_fiscal\n"
                              "wait F_Nota_Faturada\n"
                              "pick DBGrid1 Nota=96001\n"
                              "click b_detalhe\n"
                              "wait F_Faturamento_Nota_Saida\n"
                              "click b_adicionartitulo\n"
                              "wait F_Titulo_Receber_Novo_Detalhe\n"
                              "type DBE_VencimentoOriginal %1\n"
                              "click F_Titulo_Receber_Novo_Detalhe/B_Grava\n"
                              "gone F_Titulo_Receber_Novo_Detalhe\n"
                              "click F_Faturamento_Nota_Saida/B_Sair\n"
                              "click F_Nota_Faturada/B_Sair\n"
                              "click F_Faturamento/B_Sair\n")
                   .arg(QDate::currentDate().addDays(28).toString(QStringLiteral("dd/MM/yyyy"))),
               out);
    const platform::Result t = banco->exec(QStringLiteral(
        "SELECT t.sequencial_titulo_receber, t.numero_titulo, t.valor, t.origem, t.data_vencimento::date, r.sequencial_pedido"
        "  FROM tulva_fin.titulo_receber t JOIN tulva_fin.relacionamento_titulo_receber r"
        "    ON r.sequencial_titulo_receber = t.sequencial_titulo_receber"
        " WHERE r.sequencial_nota_saida = 9601"));
    if (t.rowCount() != 1) throw platform::Error(QStringLiteral("O título da nota 96001 não foi gravado pelo detalhe"));
    out << "  " << t.value(0, 1).toString() << ": chave " << t.value(0, 0).toString() << ", valor " << t.value(0, 2).toString()
        << ", origem " << t.value(0, 3).toString() << ", vencimento " << t.value(0, 4).toDate().toString(QStringLiteral("dd/MM/yyyy"))
        << ", nota 9601, pedido " << t.value(0, 5).toString() << Qt::endl;
}

} // namespace tulva::host

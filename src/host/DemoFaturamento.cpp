// The demo's invoicing road, through the host program and the invoicing console of libtulvafat.
#include "host/DemoFaturamento.h"

#include "host/DemoCobranca.h"
#include "host/LeiauteDaEmpresa.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace tulva::host {

namespace {

// The sample romaneio, its order and invoiced note, and what a title of the note stands on; the
// note's titles are made afresh on every run.
void CadastrosFaturamento(platform::Connection& banco)
{
    // Runs after CadastrosDemonstracao, whose wallet 9017 the species names. The two deletes clear
    // the note's titles of earlier runs, and the titles go first: their keys are found through the
    // link table, so with the links already gone the titles would stay behind and out of reach.
    // The note itself is kept, in situation 'G' and worth 2480.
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
           VALUES (9601, 1, current_date, 'E', 'MSD4E21') ON CONFLICT DO NOTHING)",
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
    // The last statement is a SELECT run for its effect: it moves the titles' sequence to the
    // highest key in use, as DemoDocumentos takes its keys from max + 1 and leaves the sequence
    // alone. With a highest key of 120 and a sequence at 100, it is set to 120 and the next title
    // gets 121. A sequence already ahead stays there, and greatest ignores the NULL that an empty
    // table gives.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

// The sample open order on its romaneio: customer 9607 with its address, agent 9601, category,
// price table with two products, condition, charge species and region of its own; the order is of
// sales team 9607, whose orders the demo's login sees. Its observation is put back on every run.
void CadastrosPedido(platform::Connection& banco)
{
    // Runs after CadastrosFaturamento, which makes agent 9601: the customer, the order, the
    // product line, the category and the charge species are all tied to that agent. Tables guarded
    // by NOT EXISTS instead of ON CONFLICT are tested on the columns that matter here, so a rerun
    // adds no second row. The team membership compares the user name in upper case, so an entry
    // typed in small letters is found as well.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES (9607, 9607, 'Açougue Bom Corte', 1)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.regiao_venda (sequencial_regiao_venda, descricao) VALUES (9607, 'PANTANAL (DEMONSTRAÇÃO)')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, nome_fantasia, tipo_pessoa, cpf_cnpj, endereco, numero, bairro,
                  cidade, uf, cep, codigo_entidade, id_entidade, sequencial_regiao_venda)
           VALUES (9607, 'Açougue Bom Corte Ltda', 'BOM CORTE', 'J', '08.333.444/0001-55', 'Rua Treze de Junho', '410', 'Centro',
                   'Corumbá', 'MS', '79300-000', 9607, 9607, 9607) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cliente_representante (codigo_cliente, codigo_representante)
           SELECT 9607, 9601 WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.cliente_representante WHERE codigo_cliente = 9607))",
        R"(INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, necessita_aprovacao)
           VALUES (9607, 'VENDA (DEMONSTRAÇÃO)', 'N') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, variacao_unidade_vendida)
           VALUES (9607, 96, 'TABELA DEMONSTRAÇÃO', 1, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_unidade_peso,
                  peso_liquido, peso_bruto)
           VALUES (9607, 9607, 'ALCATRA CX', 'CX', 'KG', 2.5, 2.6), (9608, 9608, 'COSTELA BOVINA', 'KG', NULL, 1, 1)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela)
           SELECT 9607, p, m, t FROM (VALUES (9607, 28, 32), (9608, 14, 16.5)) v(p, m, t)
            WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_preco WHERE sequencial_tabela_preco = 9607))",
        R"(INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
           VALUES (9607, 96, 'A VISTA (DEMONSTRAÇÃO)') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9607, 'CARTEIRA PEDIDOS', 'CA')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente)
           SELECT 9607, 9607 WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.especie_cobranca_cliente WHERE codigo_cliente = 9607))",
        R"(INSERT INTO tulva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (9607, 96, 'EQUIPE DEMONSTRAÇÃO')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.equipe_venda_usuario (id_equipe_venda, username, visualiza_pedido_equipe)
           SELECT 9607, tulva.usuario_banco(), 1
            WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.equipe_venda_usuario
                               WHERE id_equipe_venda = 9607 AND upper(username) = tulva.usuario_banco()))",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
           VALUES (9607, 1, current_date, NULL, 'MSB7C31') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                  data_emissao, data_criacao, situacao, fechado, sequencial_categoria_pedido, sequencial_tabela_preco,
                  sequencial_condicao_pagamento, codigo_condicao_pagamento, id_especie_cobranca, sequencial_regiao_venda,
                  id_equipe_venda, usuario_digitacao, mercado, tipo_frete, situacao_sintegra, sequencial_romaneio)
           VALUES (9607, 96070, 1, 9607, 9601, current_date, localtimestamp(0), 'A', 0, 9607, 9607, 9607, 96, 9607, 9607, 9607,
                   tulva.usuario_banco(), 'I', 'C', 'H', 9607) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9607, 9607 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9607))",
        R"(INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
                  quantidade, quantidade_original, valor_unitario, expedido)
           VALUES (960701, 9607, 9607, 'U', 8, 8, 32, 0), (960702, 9607, 9608, 'P', 12, 12, 16.5, 0) ON CONFLICT DO NOTHING)",
        // The sample order as it was made, also after an earlier run saved it (a save outside the
        // team mode clears its team; a save closes it, as it sits on a romaneio) or added an item.
        R"(UPDATE tulva_ven.pedido SET observacao_pedido = 'ENTREGAR PELA MANHÃ', id_equipe_venda = 9607, fechado = 0,
                  revalidar_pedido = 0, situacao = 'A' WHERE sequencial_pedido = 9607)",
        R"(DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = 9607 AND sequencial_item_pedido NOT IN (960701, 960702))",
        // The products' line 96, released to the agent, so the item window takes them.
        R"(UPDATE tulva_ven.produto SET sequencial_linha = 96 WHERE sequencial_produto IN (9607, 9608))",
        R"(INSERT INTO tulva_ven.linha_representante (sequencial_linha, codigo_representante)
           SELECT 96, 9601 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.linha_representante WHERE sequencial_linha = 96 AND codigo_representante = 9601))",
        // What the order's checks before a save read of it: the customer's (and its entity's) postal code in a city
        // with its IBGE code, its situation's condition with its instalment, the table's type, the
        // agent's category and species permitted for the condition.
        R"(INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) VALUES (9607, 'Corumbá', 'MS', 5003207)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79300-000', 9607) ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ven.entidade SET cep = '79300-000' WHERE id_entidade = 9607)",
        R"(INSERT INTO tulva_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (9607, 'NORMAL (DEMONSTRAÇÃO)')
           ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_fin.cliente SET sequencial_situacao_cliente = 9607 WHERE codigo_cliente = 9607)",
        R"(INSERT INTO tulva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento)
           SELECT 9607, 9607 WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.condicao_situacao
                                                WHERE sequencial_situacao_cliente = 9607 AND sequencial_condicao_pagamento = 9607))",
        R"(INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias)
           SELECT 96, 1, 0 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.parcela_condicao WHERE codigo_condicao_pagamento = 96))",
        R"(UPDATE tulva_ven.tabela_preco SET tipo_preco = 'UN' WHERE sequencial_tabela_preco = 9607)",
        R"(INSERT INTO tulva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante)
           VALUES (9607, 9601) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante)
           SELECT 9607, 9601 WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.especie_cobranca_repres
                                                WHERE id_especie_cobranca = 9607 AND codigo_representante = 9601))",
        R"(INSERT INTO tulva_fin.especie_cobranca_condicao (id_especie_cobranca, sequencial_condicao_pagamento)
           SELECT 9607, 9607 WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.especie_cobranca_condicao
                                                WHERE id_especie_cobranca = 9607 AND sequencial_condicao_pagamento = 9607))",
    };
    // The inserts leave existing rows alone, so what a run changes is put back by the updates and
    // the delete near the end of the list. Items 960701 and 960702 are the two that stay;
    // DemoPedidoFechamento counts on starting from exactly these.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

} // namespace

// Prepares the note without titles, lets the host add one through the title window and then reads
// it back with its own session. The check at the end works because CadastrosFaturamento has just
// removed the titles of earlier runs.
void DemoFaturamento(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosFaturamento(*banco);
    out << "Romaneio 9601's note 96001 opened from tulvafat's \"Faturamento de Saída\" through the host, its title added:"
        << Qt::endl;
    // The windows are left in the reverse of the order in which they were opened, from the title
    // back to the romaneio list. The %1 is filled with a due date 28 days ahead, written as
    // day/month/year: run on 10 May, it types 07/06 and the year. The "gone" line after the save
    // makes the script go on once the title window has closed.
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
    // Reaches the title through its link to the note, as its key is not known beforehand. The due
    // date is cast to a date so that it is read as one below, without a time.
    const platform::Result t = banco->exec(QStringLiteral(
        "SELECT t.sequencial_titulo_receber, t.numero_titulo, t.valor, t.origem, t.data_vencimento::date, r.sequencial_pedido"
        "  FROM tulva_fin.titulo_receber t JOIN tulva_fin.relacionamento_titulo_receber r"
        "    ON r.sequencial_titulo_receber = t.sequencial_titulo_receber"
        " WHERE r.sequencial_nota_saida = 9601"));
    // None means that the title window saved nothing or left the link out; more than one means
    // that the note was not clean at the start or was saved twice. In both cases there is no
    // single title to print.
    if (t.rowCount() != 1) throw platform::Error(QStringLiteral("O título da nota 96001 não foi gravado pelo detalhe"));
    // The columns are printed in another order than they are selected: number, key, value, origin,
    // due date and order. The 9601 in the text is the note's key; its number is 96001.
    out << "  " << t.value(0, 1).toString() << ": chave " << t.value(0, 0).toString() << ", valor " << t.value(0, 2).toString()
        << ", origem " << t.value(0, 3).toString() << ", vencimento " << t.value(0, 4).toDate().toString(QStringLiteral("dd/MM/yyyy"))
        << ", nota 9601, pedido " << t.value(0, 5).toString() << Qt::endl;
}

// Switches company 1 to the outside emitter for one run, lets the host write the note's text file,
// puts the company's parameters back and then prints the file. The parameters are restored before
// the file is looked for, so a missing or unreadable file does not leave the company on the demo's
// settings.
void DemoFaturamentoNFe(const QString& pasta, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    // Has to precede the statements below, which update the note and the entity it makes; on a new
    // database they would otherwise change no rows.
    CadastrosFaturamento(*banco);
    // What the emitter's text of the note stands on: the company's city, the note's romaneio,
    // category and ICMS line, the customer's entity as a legal person.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
           VALUES (9601, 'CAMPO GRANDE', 'MS', 5002704) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 9601) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (9601, 'Venda (demonstração)')
           ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ven.entidade SET tipo_entidade = 'J', cpf_cnpj = '07111222000133' WHERE id_entidade = 9601)",
        R"(UPDATE tulva_mat.nota_saida SET sequencial_romaneio = 9601, sequencial_categoria_pedido = 9601, total_produtos = 2480,
                  tipo_frete = 'F'
            WHERE sequencial_nota_saida = 9601)",
        R"(INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                  codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
           SELECT 9601, 1, 2, 5101, 2480, 12, 297.60
            WHERE NOT EXISTS (SELECT 1 FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 9601))",
        R"(INSERT INTO tulva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING)",
    };
    // The tax line agrees with the note: 12 % of 2480 is 297,60. The last statement makes sure
    // that company 1 has a row of parameters, which the reading right after needs: without it
    // there would be no row 0 to put back.
    for (const char* sql : cadastros) banco->execute(QString::fromUtf8(sql));
    // The eight values are read before the update, and devolve takes them by position, 0 to 7. A
    // column added or moved here has to be changed there in the same way.
    const platform::Result antes = banco->exec(QStringLiteral(
        "SELECT utiliza_nfe, tipo_ambiente, tipo_emissor, identificacao_ambiente_nfe, pasta_destino_nfe, versao_xml_nfe,"
        "       versao_processo_emissao_nfe, imprime_danfe_conferencia FROM tulva_ven.parametros WHERE codigo_empresa = 1"));
    QDir().mkpath(pasta);
    // Stored as an absolute path, because the host's window reads it from the database and must
    // reach the same folder that is listed here.
    const QString destino = QDir(pasta).absolutePath();
    // The two versions are filled in where the company has none; a version already set is kept by
    // coalesce. The other values are replaced whatever they were, which is why the old row is kept
    // in antes.
    banco->execute(QStringLiteral(
                       "UPDATE tulva_ven.parametros SET utiliza_nfe = 1, tipo_ambiente = 1, tipo_emissor = 2,"
                       "       identificacao_ambiente_nfe = 2, pasta_destino_nfe = :pasta,"
                       "       versao_xml_nfe = coalesce(versao_xml_nfe, '4.00'),"
                       "       versao_processo_emissao_nfe = coalesce(versao_processo_emissao_nfe, '3.10.49'),"
                       "       imprime_danfe_conferencia = 0"
                       " WHERE codigo_empresa = 1"),
                   {{QStringLiteral("pasta"), destino}});
    // The files of earlier runs stay in the folder and are remembered by name. The run's own file
    // is later the one that is not on this list, so it has to be taken before the host starts.
    const QStringList ja = QDir(destino).entryList({QStringLiteral("NFe_96001-96001_*.txt")}, QDir::Files);
    out << "Romaneio 9601's note 96001 written for the outside NF-e emitter from tulvafat's invoiced-notes browser:"
        << Qt::endl;
    // Puts the eight parameters back as they were read, nulls included. It is called once on each
    // way out, after a failed run and after a good one. It captures the session and the old row by
    // reference, so it is of use just inside this function.
    auto devolve = [&] {
        banco->execute(QStringLiteral(
                           "UPDATE tulva_ven.parametros SET utiliza_nfe = :u, tipo_ambiente = :a, tipo_emissor = :t,"
                           "       identificacao_ambiente_nfe = :i, pasta_destino_nfe = :p, versao_xml_nfe = :x,"
                           "       versao_processo_emissao_nfe = :v, imprime_danfe_conferencia = :d"
                           " WHERE codigo_empresa = 1"),
                       {{QStringLiteral("u"), antes.value(0, 0)}, {QStringLiteral("a"), antes.value(0, 1)},
                        {QStringLiteral("t"), antes.value(0, 2)}, {QStringLiteral("i"), antes.value(0, 3)},
                        {QStringLiteral("p"), antes.value(0, 4)}, {QStringLiteral("x"), antes.value(0, 5)},
                        {QStringLiteral("v"), antes.value(0, 6)}, {QStringLiteral("d"), antes.value(0, 7)}});
    };
    // Stands in for a guard object: the parameters must come back also when the run fails, and the
    // failure must still reach the caller.
    try {
        // The note is printed with the same button as on the other roads, but with these
        // parameters it ends in a text file and a message of success. That message has to be
        // answered before the browser can be closed.
        RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                   QStringLiteral("wait F_Faturamento\n"
                                  "pick DBGrid1 Romaneio=9601\n"
                                  "click b_nota_fiscal\n"
                                  "wait F_Nota_Faturada\n"
                                  "pick DBGrid1 Nota=96001\n"
                                  "click b_imprime_nota\n"
                                  "answer Ok gerado com sucesso\n"
                                  "click F_Nota_Faturada/B_Sair\n"
                                  "click F_Faturamento/B_Sair\n"),
                   out);
    } catch (...) {
        devolve();
        // Rethrows the exception itself, so the caller gets the host's report with its type
        // unchanged.
        throw;
    }
    devolve();
    QStringList novos;
    // Compares names and not times: after two earlier runs, ja holds two names and just the third
    // one passes. A file written again under a name already listed does not count as new.
    for (const QString& nome : QDir(destino).entryList({QStringLiteral("NFe_96001-96001_*.txt")}, QDir::Files))
        if (!ja.contains(nome)) novos << nome;
    // One note is printed once, so one new file is expected; with none or several there is no
    // telling which one to show.
    if (novos.size() != 1) throw platform::Error(QStringLiteral("O arquivo da nota 96001 não foi gerado em ") + destino);
    QFile arquivo(QDir(destino).filePath(novos[0]));
    if (!arquivo.open(QIODevice::ReadOnly)) throw platform::Error(QStringLiteral("O arquivo ") + novos[0] + QStringLiteral(" não abre"));
    out << "  " << QDir(destino).filePath(novos[0]) << ":" << Qt::endl;
    // The records are separated by carriage returns, so splitting there gives one per line. The
    // empty piece after a final separator is left out. Each byte becomes one character, decoded as
    // Latin-1.
    for (const QByteArray& registro : arquivo.readAll().split('\r'))
        if (!registro.isEmpty()) out << "    " << QString::fromLatin1(registro) << Qt::endl;
}

namespace {

// The note the Colbrente road prints, made once and put back in typing, with its stored number
// and its title's, on every run.
void CadastrosNotaColbrente(platform::Connection& banco)
{
    // Runs after CadastrosFaturamento, which makes agent 9601 and species 9601 and brings the
    // titles' sequence up to date for the nextval used here. The amounts have to agree across the
    // rows: 4.668,00 + 2.600,00 of products and 220,00 of freight make the note's 7.488,00, which
    // is also its title's value, and the items' ICMS of 560,16 + 312,00 makes the tax line's
    // 872,16. The net weight of 200 is 120 + 80.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, tipo_entidade) VALUES (9621, 'Empório do Cerrado', 1, 'J')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, inscricao_estadual, endereco, numero,
                  bairro, cidade, uf, cep, fone, id_entidade)
           VALUES (9621, 'Empório do Cerrado Ltda', 'J', '07.222.333/0001-44', '28.555.111-0', 'Rua 14 de Julho', '1500',
                   'Centro', 'Campo Grande', 'MS', '79002-333', '(67) 3325-9900', 9621) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, tipo_entidade) VALUES (9622, 'Transportes Pantanal Ltda', 1, 'J')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, inscricao_estadual,
                  endereco, numero, cidade, uf)
           VALUES (9621, 9622, 'Transportes Pantanal Ltda', '08.333.444/0001-55', '28.444.222-1', 'Av. Costa e Silva', '300',
                   'Campo Grande', 'MS') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie)
           VALUES (9621, 'Venda (demonstração)', '1', 'NF') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao)
           VALUES (5101, 'Venda de producao do estabelecimento') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida)
           VALUES (9621, 9621, 'Alcatra', 'ALCATRA BOVINA RESFRIADA', 'KG'), (9622, 9622, 'Fraldinha', 'FRALDINHA BOVINA RESFRIADA', 'KG')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo)
           VALUES (9621, 1, current_date, 'MSP2B47') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                  sequencial_categoria_pedido, sequencial_romaneio, data_emissao, situacao)
           VALUES (9621, 96210, 1, 9621, 9601, 9621, 9621, current_date, 'F') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9621, 9621 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9621))",
        // 120 kg x 38,90 + 80 kg x 32,50 = 7.268,00; ICMS 12%; freight 220,00.
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, codigo_empresa, codigo_cliente,
                  sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido, data_emissao, data_saida, total_produtos,
                  frete, valor_ipi, despesas_acessorias, valor_total_nota, tipo_frete, sequencial_transportadora,
                  quantidade_volumes, especie_volumes, marca, peso_liquido, peso_bruto, codigo_representante)
           VALUES (9621, 96211, 'U', 'NF', 'G', 1, 9621, 9621, 9621, 9621, current_date, current_date, 7268.00, 220.00, 0, 0,
                   7488.00, 'C', 9621, 20, 'CAIXA', 'DEMO', 200, 212, 9601) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                  codigo_natureza_operacao, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto, situacao_icms,
                  aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe)
           VALUES (96211, 9621, 9621, 5101, 'P', 6, 120, 38.90, 0, '000', 12, 4668.00, 560.16),
                  (96212, 9621, 9622, 5101, 'P', 4, 80, 32.50, 0, '000', 12, 2600.00, 312.00) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                  codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
           SELECT 9621, 1, 1, 5101, 7268.00, 12, 872.16
            WHERE NOT EXISTS (SELECT 1 FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 9621))",
        // The note's title, its key from the titles' sequence (other roads' titles take theirs there).
        R"(INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                  codigo_representante, data_emissao, data_vencimento, valor, id_especie_cobranca, titulo_adiantamento)
           SELECT nextval('tulva_fin.sq_titulo_receber'), 1, '96211-1', 9621, 9601, current_date, current_date + 28, 7488.00, 9601, 0
            WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 9621))",
        R"(INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
           SELECT max(t.sequencial_titulo_receber), 9621, 9621 FROM tulva_fin.titulo_receber t
            WHERE t.numero_titulo = '96211-1' AND t.codigo_cliente = 9621
              AND NOT EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 9621)
           HAVING max(t.sequencial_titulo_receber) IS NOT NULL)",
        R"(UPDATE tulva_mat.nota_saida SET situacao = 'G', nota_saida = 96211 WHERE sequencial_nota_saida = 9621)",
        R"(UPDATE tulva_fin.titulo_receber SET numero_titulo = '96211-1' WHERE sequencial_titulo_receber IN
             (SELECT sequencial_titulo_receber FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 9621))",
        R"(INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 7000) ON CONFLICT DO NOTHING)",
    };
    // The title takes a new key, so the link finds it again by number and customer and takes the
    // highest. An aggregate gives a row even when nothing matches, and the HAVING keeps that row
    // of NULL from being inserted. The updates then restore the numbers that printing replaced
    // with reserved ones; the title is found through its link, since by then its number may be
    // another.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

// A second note of the same romaneio for the forms that print several notes in one job: order
// 9622 and its note 96212 (one product, ICMS 12%), put back in typing with its stored number on
// every run.
void CadastrosSegundaNota(platform::Connection& banco)
{
    // Adds to what CadastrosNotaColbrente made, so it has to run after it: customer, carrier,
    // category, product 9621 and the romaneio are shared. The note's 1.800,00 is its single item,
    // without freight, and 12 % of it is the 216,00 of the tax line. No title is made for this
    // note.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                  sequencial_categoria_pedido, sequencial_romaneio, data_emissao, situacao)
           VALUES (9622, 96220, 1, 9621, 9601, 9621, 9621, current_date, 'F') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9621, 9622 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9622))",
        // 50 kg x 36,00 = 1.800,00; ICMS 12%.
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, codigo_empresa, codigo_cliente,
                  sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido, data_emissao, data_saida, total_produtos,
                  frete, valor_ipi, despesas_acessorias, valor_total_nota, tipo_frete, sequencial_transportadora,
                  quantidade_volumes, especie_volumes, marca, peso_liquido, peso_bruto, codigo_representante)
           VALUES (9622, 96212, 'U', 'NF', 'G', 1, 9621, 9622, 9621, 9621, current_date, current_date, 1800.00, 0, 0, 0,
                   1800.00, 'C', 9621, 5, 'CAIXA', 'DEMO', 50, 53, 9601) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                  codigo_natureza_operacao, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto, situacao_icms,
                  aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe)
           VALUES (96221, 9622, 9621, 5101, 'P', 2, 50, 36.00, 0, '000', 12, 1800.00, 216.00) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                  codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
           SELECT 9622, 1, 1, 5101, 1800.00, 12, 216.00
            WHERE NOT EXISTS (SELECT 1 FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 9622))",
        R"(UPDATE tulva_mat.nota_saida SET situacao = 'G', nota_saida = 96212 WHERE sequencial_nota_saida = 9622)",
    };
    // The last statement puts the note back to 'G' with number 96212. The check after printing
    // needs that, because it looks for the change to 'I', and the script finds the note in the
    // grid by this number.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

// Romaneio 9621's notes chosen in the invoiced-notes browser through the host and printed by
// "&Nota Fiscal" on the layout named, its printer dialog confirmed, into pasta/notas; company 1
// prints under key 0 ("FRIG") with reserved numbers for this run only (its line of business
// decides its duplicatas' text on other roads). What the job and the notes recorded are printed.
void ImprimeNotasDemonstracao(const QString& pasta, QTextStream& out, const QString& leiaute, const QString& forma,
                              const QList<std::pair<int, QString>>& notas)
{
    // The sample data is built from the general to the particular, and each step names rows of the
    // ones before. Both notes are prepared even when just one of them is printed, so the romaneio
    // shows the same list on either road.
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosFaturamento(*banco);
    CadastrosNotaColbrente(*banco);
    CadastrosSegundaNota(*banco);
    // Held in an optional so that the company's settings can be put back by reset() in the middle
    // of the function; if the run throws, the destructor does it instead. The guard is built in
    // place and uses the session, which is declared above it and so outlives it.
    std::optional<LeiauteDaEmpresa> leiauteDaVez(std::in_place, *banco,
                                                 LeiauteDaEmpresa::Ajuste{.leiaute = leiaute, .ramo = QStringLiteral("FRIG"), .semNFe = true});
    // Absolute, so that the host and the listings below mean the same folder whatever directory
    // they work from.
    const QString impressos = QFileInfo(QDir(pasta).filePath(QStringLiteral("notas"))).absoluteFilePath();
    QDir().mkpath(impressos);
    // The folder is shared by the Colbrente and the Quendal road, so the job of the other one may
    // be lying here. Removing it lets the check below demand exactly one file.
    for (const QString& antigo : QDir(impressos).entryList({QStringLiteral("tulva-*.prn")}, QDir::Files))
        QFile::remove(QDir(impressos).filePath(antigo));
    QStringList numeros;
    QString escolha;
    // Builds the lines of the script that choose the notes: the first is picked, the others are
    // marked in addition to it. For 96211 and 96212 this gives "pick DBGrid1 Nota=96211" and then
    // "mark DBGrid1 Nota=96212", each on a line of its own. The list must not be empty, or the
    // script would press the print button without having chosen a note.
    for (const auto& [sequencial, numero] : notas) {
        numeros << numero;
        escolha += (escolha.isEmpty() ? QStringLiteral("pick DBGrid1 Nota=") : QStringLiteral("mark DBGrid1 Nota=")) + numero + u'\n';
    }
    out << "Romaneio 9621's " << (notas.size() > 1 ? "notes " : "note ") << numeros.join(QStringLiteral(" and "))
        << " printed on the " << forma << " form from tulvafat's invoiced-notes browser through the host, its job written into "
        << impressos << ":" << Qt::endl;
    {
        // The block ends this setting, and with it the private copy of the settings, as soon as
        // the host has finished.
        const ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
        // The chosen notes are put in between opening the browser and pressing its print button.
        // The printer dialog is confirmed once, also for two notes, as they go out in one job.
        RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                   QStringLiteral("wait F_Faturamento\n"
                                  "pick DBGrid1 Romaneio=9621\n"
                                  "click b_nota_fiscal\n"
                                  "wait F_Nota_Faturada\n")
                       + escolha
                       + QStringLiteral("click b_imprime_nota\n"
                                        "wait F_Impressora\n"
                                        "click F_Impressora/B_OK\n"
                                        "click F_Nota_Faturada/B_Sair\n"
                                        "click F_Faturamento/B_Sair\n"),
                   out);
    }
    leiauteDaVez.reset(); // the settings back before the job is read
    const QStringList jobs = QDir(impressos).entryList({QStringLiteral("tulva-*.prn")}, QDir::Files, QDir::Name);
    // Two notes still make one file, so the expected number does not depend on how many were
    // chosen.
    if (jobs.size() != 1) throw platform::Error(QStringLiteral("A impressão deixou %1 arquivos em %2, e não 1").arg(jobs.size()).arg(impressos));
    QFile job(QDir(impressos).filePath(jobs[0]));
    if (!job.open(QIODevice::ReadOnly)) throw platform::Error(QStringLiteral("Não foi possível ler %1").arg(job.fileName()));
    // Read without text translation, as the printer's control codes are part of the job and the
    // size shown is that of the file.
    const QByteArray bytes = job.readAll();
    out << "  the form (ESC/P): " << job.fileName() << ", " << bytes.size() << " bytes" << Qt::endl;
    for (const auto& [sequencial, numero] : notas) {
        // The titles are gathered into one text in a subquery, so a note gives one row however
        // many titles it has. Without a title string_agg gives NULL, and the note still appears.
        const platform::Result n = banco->exec(QStringLiteral(
            "SELECT n.situacao, n.nota_saida, n.serie, n.especie,"
            "       (SELECT string_agg(t.numero_titulo, ' ') FROM tulva_fin.relacionamento_titulo_receber r"
            "          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber"
            "         WHERE r.sequencial_nota_saida = n.sequencial_nota_saida)"
            "  FROM tulva_mat.nota_saida n WHERE n.sequencial_nota_saida = :n"),
            {{QStringLiteral("n"), sequencial}});
        // The samples put the notes to 'G' before the run, so an "I" shows that this run printed
        // and recorded them. The comparison is made for each note, so one left out of the job is
        // noticed by its number.
        if (n.rowCount() != 1 || n.value(0, 0).toString() != QLatin1String("I"))
            throw platform::Error(QStringLiteral("A nota %1 não foi gravada como impressa").arg(numero));
        // The form is searched for the number with at least six digits, filled with zeros on the
        // left: a recorded 7001 is looked for as 007001. It is the number read back from the
        // database, as printing may have replaced the sample's.
        const QByteArray formulario = QString::number(n.value(0, 1).toLongLong()).rightJustified(6, u'0').toLatin1();
        // A number that is not found in the job is reported in the text and does not stop the
        // road, unlike a note that was not recorded.
        out << "  note " << numero << " recorded: situation " << n.value(0, 0).toString() << ", number "
            << n.value(0, 1).toString() << " (" << (bytes.contains(formulario) ? "printed" : "NOT printed") << "), series "
            << n.value(0, 2).toString() << ", species " << n.value(0, 3).toString();
        // Note 96212 has no title among the samples, so this part of the line is left out when the
        // query gives NULL.
        if (!n.isNull(0, 4)) out << "; its titles " << n.value(0, 4).toString();
        out << Qt::endl;
    }
    // Read after the run, so it shows how far the reserved numbers have gone. The row exists
    // because CadastrosNotaColbrente inserts it when missing.
    out << "  company 1's last form "
        << banco->scalar(QStringLiteral("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1")).toString()
        << Qt::endl;
}

} // namespace

void DemoNotaColbrente(const QString& pasta, QTextStream& out)
{
    // Each entry pairs the note's key, used to read it back, with its number, used to choose it in
    // the grid.
    ImprimeNotasDemonstracao(pasta, out, QStringLiteral("ex_ImpressaoNotaSaidaColbrente"), QStringLiteral("Colbrente"),
                             {{9621, QStringLiteral("96211")}});
}

// Differs from the Colbrente road in the layout and in printing two notes in one job, which shows
// that the form goes from one note to the next.
void DemoNotaQuendalNorte(const QString& pasta, QTextStream& out)
{
    ImprimeNotasDemonstracao(pasta, out, QStringLiteral("ex_impressao_nota_saida_quendalnorte"), QStringLiteral("Quendal (northern plant)"),
                             {{9621, QStringLiteral("96211")}, {9622, QStringLiteral("96212")}});
}

// Changes the observation of an existing order through its detail window and reads it back.
// CadastrosPedido writes another text first, so the comparison at the end cannot be met by what an
// earlier run saved.
void DemoPedido(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosFaturamento(*banco);
    // Comes after CadastrosFaturamento for agent 9601, and reopens the order: saving closes it, as
    // it sits on a romaneio.
    CadastrosPedido(*banco);
    out << "Romaneio 9607's order 96070 opened by \"&Editar Pedido\" of tulvafat's \"Faturamento de Saída\" through the host,"
           " its observation typed and saved:"
        << Qt::endl;
    // The typed text is the one compared below, letter for letter, so the two have to be changed
    // together. The script goes back to the romaneio list once the order's window has closed after
    // saving.
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
               QStringLiteral("wait F_Faturamento\n"
                              "pick DBGrid1 Romaneio=9607\n"
                              "click btnEditarPedido\n"
                              "wait F_DigitacaoPedidoDetalhe\n"
                              "type DBMemo_ObsPedido ENTREGAR NA DOCA 2 ATE AS 10H\n"
                              "click F_DigitacaoPedidoDetalhe/B_Grava\n"
                              "gone F_DigitacaoPedidoDetalhe\n"
                              "click F_Faturamento/B_Sair\n"),
               out);
    // The order's value is added up by the database's own function for an item's value, so the
    // demo does not repeat its rules on units and weights. The unit handed over is the product's
    // weight unit or, where that is null as with product 9608, its unit of measure.
    const platform::Result p = banco->exec(QStringLiteral(
        "SELECT p.numero_pedido, p.sequencial_romaneio, p.observacao_pedido, c.razao_social,"
        "       (SELECT sum(tulva_ven.valor_item_pedido(i.expedido, i.tipo_unidade_medida,"
        "                   coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida), i.quantidade, i.quantidade_peso,"
        "                   i.quantidade_expedido, i.peso_medio, pr.peso_liquido, i.valor_unitario))"
        "          FROM tulva_ven.item_pedido i JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto"
        "         WHERE i.sequencial_pedido = p.sequencial_pedido)"
        "  FROM tulva_ven.pedido p JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente"
        " WHERE p.sequencial_pedido = 9607"));
    // The row is counted before its text is read. A different text means that the window closed
    // without saving what was typed, or that the save changed it.
    if (p.rowCount() != 1 || p.value(0, 2).toString() != QStringLiteral("ENTREGAR NA DOCA 2 ATE AS 10H"))
        throw platform::Error(QStringLiteral("A observação do pedido 96070 não foi gravada pelo detalhe"));
    // Formatted with two decimals and a point, which is then changed to a comma: 1234.5 is shown
    // as 1234,50. No thousands separator is added, so there is no second mark to exchange.
    out << "  pedido " << p.value(0, 0).toString() << " (" << p.value(0, 3).toString() << "), romaneio " << p.value(0, 1).toString()
        << ", valor " << QString::number(p.value(0, 4).toDouble(), 'f', 2).replace(u'.', u',') << ", observação \"" << p.value(0, 2).toString() << "\""
        << Qt::endl;
}

// Adds a third item to the sample order and saves it, then checks the two effects apart: the item
// is there, and the order is closed. Both start from known values, since CadastrosPedido leaves
// two items and fechado at 0.
void DemoPedidoFechamento(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosFaturamento(*banco);
    CadastrosPedido(*banco);
    out << "Romaneio 9607's order 96070 opened by \"&Editar Pedido\" of tulvafat's \"Faturamento de Saída\" through the host,"
           " an item of 2 units of product 9607 at 32,00 added in its item window and the order saved, which closes it"
           " (it sits on a romaneio):"
        << Qt::endl;
    // The page of products is chosen before the button for a new item is pressed. The item is
    // saved in its own window, and that window must be gone before the order is saved, or the
    // order would be saved without it. The price of 32 is the one in the sample price table, above
    // its minimum of 28, and the product belongs to the line released to the agent.
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
               QStringLiteral("wait F_Faturamento\n"
                              "pick DBGrid1 Romaneio=9607\n"
                              "click btnEditarPedido\n"
                              "wait F_DigitacaoPedidoDetalhe\n"
                              "type PageControl1 Produtos\n"
                              "click btnIncluiItem\n"
                              "wait F_DigitacaoPedidoDetalheProduto\n"
                              "type Codigo_Produto 9607\n"
                              "type DBEdit2 2\n"
                              "type DBEdit3 32\n"
                              "click F_DigitacaoPedidoDetalheProduto/B_Grava\n"
                              "gone F_DigitacaoPedidoDetalheProduto\n"
                              "click F_DigitacaoPedidoDetalhe/B_Grava\n"
                              "gone F_DigitacaoPedidoDetalhe\n"
                              "click F_Faturamento/B_Sair\n"),
               out);
    // The letter of the situation is put into words for the three values named; with another
    // letter the CASE gives NULL and the brackets below stay empty. The items are counted in a
    // subquery, so the order gives one row.
    const platform::Result p = banco->exec(QStringLiteral(
        "SELECT p.numero_pedido, p.fechado, p.situacao,"
        "       CASE p.situacao WHEN 'A' THEN 'Aprovado' WHEN 'E' THEN 'Pendente' WHEN 'C' THEN 'Cancelado' END,"
        "       (SELECT count(*) FROM tulva_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido)"
        "  FROM tulva_ven.pedido p WHERE p.sequencial_pedido = 9607"));
    // Two sample items and the new one make 3. The seeding deletes items added by earlier runs, so
    // the number does not grow from run to run.
    if (p.rowCount() != 1 || p.value(0, 4).toInt() != 3)
        throw platform::Error(QStringLiteral("O item do pedido 96070 não foi gravado pelo detalhe"));
    // Tested after the item, so that the message tells which step failed: a missing item points to
    // the item window, an open order to the save.
    if (p.value(0, 1).toInt() != 1) throw platform::Error(QStringLiteral("O pedido 96070 não foi fechado ao gravar"));
    out << "  pedido " << p.value(0, 0).toString() << ": " << p.value(0, 4).toString() << " itens, FECHADO " << p.value(0, 1).toString()
        << ", situação " << p.value(0, 2).toString() << " (" << p.value(0, 3).toString() << ")" << Qt::endl;
}

namespace {

// The note the Valdrusa road prints, made once and put back in typing, with its stored number and
// its title's, on every run: 24 items of k kg at 20,00 (k from 1 to 24), two pages of the form.
void CadastrosNotaValdrusa(platform::Connection& banco)
{
    // The 24 items are made by generate_series with keys 963101 to 963124. Item k weighs k kg,
    // costs 20 x k and carries 2,40 x k of ICMS, so item 10 has 200,00 and 24,00. The weights add
    // up to the note's net 300 kg, the tax to its 720,00. Each item gets one lot with the same
    // weight. Agent 9601 and species 9601 come from CadastrosFaturamento, which has to run first.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, tipo_entidade) VALUES (9631, 'Açougue Bom Corte', 1, 'J')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, inscricao_estadual, endereco, numero,
                  bairro, cidade, uf, cep, fone, id_entidade)
           VALUES (9631, 'Açougue Bom Corte Ltda', 'J', '09.444.555/0001-66', '28.777.888-9', 'Rua Barão do Rio Branco', '820',
                   'Centro', 'Campo Grande', 'MS', '79002-963', '(67) 3383-9631', 9631) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie)
           VALUES (9631, 'Venda (demonstração)', '1', 'NF') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao)
           VALUES (5101, 'Venda de producao do estabelecimento') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida)
           VALUES (9631, 9631, 'Acém', 'ACEM BOVINO RESFRIADO', 'KG') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo, tipo_transporte)
           VALUES (9631, 1, current_date, 'MSV3C58', 'PR') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                  sequencial_categoria_pedido, sequencial_romaneio, pedido_cliente, data_emissao, situacao)
           VALUES (9631, 96310, 1, 9631, 9601, 9631, 9631, 'OC-963', current_date, 'F') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9631, 9631 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9631))",
        // 20,00 x (1 + ... + 24) kg = 6.000,00; ICMS 12%.
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, codigo_empresa, codigo_cliente,
                  sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido, data_emissao, data_saida, total_produtos,
                  frete, valor_ipi, despesas_acessorias, valor_total_nota, tipo_frete, quantidade_volumes, especie_volumes,
                  peso_liquido, peso_bruto, codigo_representante)
           VALUES (9631, 96311, 'U', 'NF', 'G', 1, 9631, 9631, 9631, 9631, current_date, current_date, 6000.00, 0, 0, 0,
                   6000.00, 'C', 24, 'CAIXA', 300, 324, 9601) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                  codigo_natureza_operacao, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto, situacao_icms,
                  aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe)
           SELECT 963100 + k, 9631, 9631, 5101, 'P', 1, k, 20.00, 0, '000', 12, 20.00 * k, 2.40 * k FROM generate_series(1, 24) k
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_saida_produto_lote (id_item_saida_produto, peso)
           SELECT 963100 + k, k FROM generate_series(1, 24) k ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                  codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
           SELECT 9631, 1, 1, 5101, 6000.00, 12, 720.00
            WHERE NOT EXISTS (SELECT 1 FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 9631))",
        // The note's title, its key from the titles' sequence (other roads' titles take theirs there).
        R"(INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                  codigo_representante, data_emissao, data_vencimento, valor, id_especie_cobranca, titulo_adiantamento)
           SELECT nextval('tulva_fin.sq_titulo_receber'), 1, '96311-1', 9631, 9601, current_date, current_date + 28, 6000.00, 9601, 0
            WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 9631))",
        R"(INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
           SELECT max(t.sequencial_titulo_receber), 9631, 9631 FROM tulva_fin.titulo_receber t
            WHERE t.numero_titulo = '96311-1' AND t.codigo_cliente = 9631
              AND NOT EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 9631)
           HAVING max(t.sequencial_titulo_receber) IS NOT NULL)",
        R"(UPDATE tulva_mat.nota_saida SET situacao = 'G', nota_saida = 96311 WHERE sequencial_nota_saida = 9631)",
        R"(UPDATE tulva_fin.titulo_receber SET numero_titulo = '96311-1' WHERE sequencial_titulo_receber IN
             (SELECT sequencial_titulo_receber FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 9631))",
        R"(INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 7000) ON CONFLICT DO NOTHING)",
    };
    // As for the other sample notes, the title's key comes from the sequence and the link finds
    // the title by number and customer; the HAVING drops the row of NULL that the aggregate gives
    // when there is no title. The last updates return note and title to 96311, as printing gives
    // them a reserved number.
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

} // namespace

// Prints a note long enough for two pages and checks what the one-page roads cannot show: the
// number of pages and the line that carries the total over. The outcome is read twice, from the
// database and from the bytes of the job.
void DemoNotaValdrusa(const QString& pasta, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    // Needed before the note of this road, for the agent and the charge species and for the
    // titles' sequence that its title is numbered from.
    CadastrosFaturamento(*banco);
    CadastrosNotaValdrusa(*banco);
    // Company 1's chosen notes go into the browser's list ("OUTR"), printed on the Valdrusa form
    // with reserved numbers, for this run only.
    std::optional<LeiauteDaEmpresa> leiauteDaVez(
        std::in_place, *banco,
        LeiauteDaEmpresa::Ajuste{.leiaute = QStringLiteral("ex_impressao_nota_saida_valdrusa"), .ramo = QStringLiteral("OUTR"), .semNFe = true});
    // A folder apart from that of the other forms, so this road does not delete their last job and
    // its own stays until its next run.
    const QString impressos = QFileInfo(QDir(pasta).filePath(QStringLiteral("notas-valdrusa"))).absoluteFilePath();
    QDir().mkpath(impressos);
    // The job is recognised by being the only file that matches, so earlier ones are removed
    // before printing.
    for (const QString& antigo : QDir(impressos).entryList({QStringLiteral("tulva-*.prn")}, QDir::Files))
        QFile::remove(QDir(impressos).filePath(antigo));
    out << "Romaneio 9631's note 96311 (24 items) printed on the Valdrusa form from tulvafat's invoiced-notes browser through "
           "the host, the note named in the browser's list, its job written into " << impressos << ":" << Qt::endl;
    {
        // Set for the run alone; the block ends it before the company's layout is put back and
        // before the job is read.
        const ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
        // The script names no printer dialog, unlike the one for the Colbrente and Quendal forms:
        // after the print button it goes straight on to closing the browser and the list.
        RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                   QStringLiteral("wait F_Faturamento\n"
                                  "pick DBGrid1 Romaneio=9631\n"
                                  "click b_nota_fiscal\n"
                                  "wait F_Nota_Faturada\n"
                                  "pick DBGrid1 Nota=96311\n"
                                  "click b_imprime_nota\n"
                                  "click F_Nota_Faturada/B_Sair\n"
                                  "click F_Faturamento/B_Sair\n"),
                   out);
    }
    leiauteDaVez.reset(); // the settings back before the job is read
    const QStringList jobs = QDir(impressos).entryList({QStringLiteral("tulva-*.prn")}, QDir::Files, QDir::Name);
    // Checked before the note is looked at, so a run that printed nothing is reported as such and
    // not as a note that was not recorded.
    if (jobs.size() != 1) throw platform::Error(QStringLiteral("A impressão deixou %1 arquivos em %2, e não 1").arg(jobs.size()).arg(impressos));
    // The joins are inner ones, so a note without a title gives no row and one with two titles
    // gives two. The check below, which wants exactly one, therefore covers the title as well as
    // the note.
    const platform::Result n = banco->exec(QStringLiteral(
        "SELECT n.situacao, n.nota_saida, n.serie, t.numero_titulo,"
        "       (SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1)"
        "  FROM tulva_mat.nota_saida n"
        "  JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = n.sequencial_nota_saida"
        "  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber"
        " WHERE n.sequencial_nota_saida = 9631"));
    // CadastrosNotaValdrusa set the note to 'G' before the run, so the "I" was recorded by it.
    if (n.rowCount() != 1 || n.value(0, 0).toString() != QLatin1String("I"))
        throw platform::Error(QStringLiteral("A nota 96311 não foi gravada como impressa"));
    QFile job(QDir(impressos).filePath(jobs[0]));
    if (!job.open(QIODevice::ReadOnly)) throw platform::Error(QStringLiteral("Não foi possível ler %1").arg(job.fileName()));
    const QByteArray bytes = job.readAll();
    // 20,00 x (1 + ... + 20) carried over after the first page's twenty rows.
    const QByteArray transporte = "A TRANSPORTAR....    4.200,00";
    // The pages are counted by their form feeds, so the number is right when each page ends with
    // one. A missing carry-over line or form number is said in the text and does not stop the
    // road. The form number is searched for as it is, without the leading zeros that
    // ImprimeNotasDemonstracao adds for its forms.
    out << "  the form (ESC/P): " << job.fileName() << ", " << bytes.size() << " bytes, " << bytes.count('\f') << " pages, "
        << (bytes.contains(transporte) ? "the first ending with \"" + QString::fromLatin1(transporte) + "\""
                                       : QStringLiteral("NO carry-over line"))
        << ", form number " << n.value(0, 1).toString()
        << (bytes.contains(n.value(0, 1).toString().toLatin1()) ? " printed" : " NOT printed") << Qt::endl;
    // The 9631 is the note's key; the number beside it is the one recorded when it was printed,
    // which replaces the sample's 96311. The title is shown with it, so that one can see whether
    // it follows the new number.
    out << "  note 9631 recorded before its blocks: situation " << n.value(0, 0).toString() << ", number "
        << n.value(0, 1).toString() << ", series " << n.value(0, 2).toString() << "; its title " << n.value(0, 3).toString()
        << "; company 1's last form " << n.value(0, 4).toString() << Qt::endl;
}

} // namespace tulva::host

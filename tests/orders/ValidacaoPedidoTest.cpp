// The order's checks before a save through the detail, headless on real rows (seed `pedidos`):
// each step's refusal with its message, icon and focus, the values a passing save completes, the
// customer's SEFAZ situation against the emission server's stand-in with its rows kept when a
// later step refuses, and the store-network rows kept by a refused save.
#include "PedidosSupport.h"

#include "../fiscal_docs/EmissaoSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "orders/ValidacaoPedido.h"
#include "frame/Rotinas.h"
#include "frame/Sessao.h"

#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

using namespace tulva;
using tulva::orders::TF_DigitacaoPedidoDetalhe;
using tulva::test::Pedidos;

namespace {

using Muda = std::function<void(TF_DigitacaoPedidoDetalhe&)>;

// Writes straight into the field of the detail's current row, so a case can give a value without
// typing it in a box. A null `QVariant()` empties the field, which several cases need. The name is
// the dataset's field name, not that of a control.
void poe(TF_DigitacaoPedidoDetalhe& w, const char* nome, const QVariant& valor) { w.MainTable->field(nome).setValue(valor); }

// The user's order rights read again, as a new login of the list would.
void reabrePermissao(orders::TF_DigitacaoPedido& lista, platform::Connection& banco)
{
    // An open query keeps the rows it has already read. Closing it first makes the new `open()`
    // run it again, so a right changed by SQL in a case, such as `visualizar_pedidos = 0`, is seen
    // from then on.
    lista.Q_VerificaPermissao->close();
    // The user is the one of the connection passed in, so the rights read are those of the same
    // database user that the step 9 messages quote.
    lista.Q_VerificaPermissao->bind(QStringLiteral("USUARIO"), frame::UsuarioBanco(banco)).open();
}

// The steps are one ordered table of named functions.
TEST(ValidacaoPedido, TheStepsAreOneOrderedTableOfFortyThree)
{
    // The table counts from 0 and the steps from 1: step n is `passos[n - 1]`. So `passos[33]`,
    // "SituacaoSefaz", is step 34, and `passos[42]` is step 43. The numbers opening the case names
    // below follow the same count.
    const auto& passos = orders::PassosValidacao();
    // An ASSERT, as the lines below index up to 42: with a shorter table they would read past its
    // end.
    ASSERT_EQ(passos.size(), 43u);
    // Names checked at both ends and in between show a step that was moved, even when the total
    // stays 43. Other tests here pick steps by index, so a move has to be followed there too.
    EXPECT_STREQ(passos[0].nome, "CategoriaAtiva");
    EXPECT_STREQ(passos[24].nome, "LimiteCredito");
    EXPECT_STREQ(passos[33].nome, "SituacaoSefaz");
    EXPECT_STREQ(passos[38].nome, "DistribuicaoRede");
    EXPECT_STREQ(passos[42].nome, "CobrancaFrete");
}

// Order 8601 changed and saved: every case is refused by its step, with the step's message, icon
// and the control it focuses; the window stays open and nothing is written.
TEST_F(Pedidos, EachStepRefusesTheSaveWithItsMessageAndFocus)
{
    // The refusals of step 9 quote the database user, so the expected text is built from the name
    // this connection really has.
    const QString usuario = valor("SELECT tulva.usuario_banco()").toString();
    // The ICMS groups: products 8601 and 8602 in groups 86 and 87, MS (50) covered for 862 by group 86 only.
    const char* grupos = "INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'MATO GROSSO DO SUL', 50)"
                         " ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 50;"
                         "UPDATE tulva_ven.produto SET sequencial_grupo_icms = 86 WHERE sequencial_produto = 8601;"
                         "UPDATE tulva_ven.produto SET sequencial_grupo_icms = 87 WHERE sequencial_produto IN (8602, 8603);"
                         "INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf)"
                         " VALUES (862, 86, 50);"
                         "INSERT INTO tulva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante)"
                         " VALUES (862, 861)";
    // One refusal to provoke. `sql` prepares the stored rows before the detail opens, `muda`
    // changes the open detail just before the save is clicked, and the rest says what the refusal
    // must look like. The members are filled by position, so a case that sets `modo` must also
    // write out `pedido` and `outraSessao`.
    struct Caso {
        const char* nome;
        // One or more statements separated by `;`, or an empty text for none. The loop cuts at
        // each `;`, so a statement can't hold one inside a quoted value.
        const char* sql;
        // May be left empty with `{}` when the stored rows alone cause the refusal; the loop tests
        // it before calling.
        Muda muda;
        // Compared as a whole with the last message shown, so doubled and trailing spaces count:
        // "Nota  Fiscal" with two spaces is not "Nota Fiscal".
        QString mensagem;
        QMessageBox::Icon icone;
        // Object name of the control that must hold the focus after the refusal. An empty text
        // means the focus is not checked; a few names also bring extra checks in the loop.
        const char* foco;
        int pedido = 8601;
        bool outraSessao = false; // the case changes the stored order itself, as another session would
        const char* modo = nullptr; // the company's order mode, set before the detail opens
    };
    // The cases stand in the order of the steps. As the last message is the one compared, each
    // case must leave the steps before its own satisfied: a new case that breaks an earlier step
    // as well would show that step's message instead.
    const Caso casos[] = {
        {"1 inactive category", "UPDATE tulva_ven.categoria_pedido SET ativa = 0 WHERE sequencial_categoria_pedido = 862",
         [](auto& w) { poe(w, "SEQUENCIAL_CATEGORIA_PEDIDO", 862); }, "Atenção! Esta categoria está desativada!",
         QMessageBox::Warning, "DBEdit3"},
        {"1 a category that does not exist", "", [](auto& w) { poe(w, "SEQUENCIAL_CATEGORIA_PEDIDO", 869); }, "Categoria não cadastrada!",
         QMessageBox::Warning, "DBEdit3"},
        {"3 ICMS groups of a changed category", grupos, [](auto& w) { poe(w, "SEQUENCIAL_CATEGORIA_PEDIDO", 862); },
         "Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria 862 e destino 50\\r"
         "Grupo ICMS: 587\\rProdutos: \\r8602 CARNE MOIDA",
         QMessageBox::Warning, ""},
        // Step 4 reads the entity whose code is the customer's: entity 8661 given the code 8611.
        {"4 entity without a postal code", "UPDATE tulva_ven.entidade SET codigo_entidade = 8611, cep = NULL WHERE id_entidade = 8661", {},
         "Verifique o cadastro de entidade!\\rCEP da entidade do cliente não informado!", QMessageBox::Warning, ""},
        {"4 entity's postal code without a city", "UPDATE tulva_ven.entidade SET codigo_entidade = 8611, cep = '79999-999' WHERE id_entidade = 8661",
         {}, "Verifique o cadastro de CEP!\\rCidade não informada para o CEP da entidade do cliente!\\rCEP: 79999-999",
         QMessageBox::Warning, ""},
        {"4 entity's city without its IBGE code",
         "UPDATE tulva_ven.entidade SET codigo_entidade = 8611, cep = '79002-010' WHERE id_entidade = 8661;"
         "UPDATE tulva_fin.cidade SET codigo_municipio_ibge = NULL WHERE codigo_cidade = 8602",
         {}, "Verifique o cadastro de cidade!\\rCódigo do município no IBGE não informado!\\rCidade: 8602 - Campo Grande",
         QMessageBox::Warning, ""},
        {"5 customer's postal code", "UPDATE tulva_fin.cliente SET cep = NULL WHERE codigo_cliente = 8611", {},
         "Verifique o detalhe do cliente no cadastro de entidade!\\rCEP do cliente não informado!", QMessageBox::Warning, ""},
        {"5 postal code without city", "UPDATE tulva_fin.cep SET codigo_cidade = NULL WHERE cep = '79002-010'", {},
         "Verifique o cadastro de CEP!\\rCidade não informada para o CEP do cliente!\\rCEP: 79002-010", QMessageBox::Warning, ""},
        {"6 no region anywhere", "UPDATE tulva_fin.cliente SET sequencial_regiao_venda = NULL WHERE codigo_cliente = 8611",
         [](auto& w) { poe(w, "SEQUENCIAL_REGIAO_VENDA", 0); },
         " Este cliente não tem uma região de venda cadastrada.\\r Cadastre uma região para o cliente ou informe uma região \\r na tela de seleção de pedidos.",
         QMessageBox::Information, ""},
        {"7 reserved number without series", "", [](auto& w) {
             // The case needs the reserved number's panel showing, a number in it (400) and no
             // series. The series is emptied expressly, so the outcome doesn't depend on what the
             // order held.
             w.pnlNumeroReservado->setVisible(true);
             poe(w, "NUMERO_RESERVADO_NOTA", 400);
             poe(w, "SERIE_RESERVADO_NOTA", QVariant());
         },
         "O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!", QMessageBox::Warning, ""},
        {"8 region mode, unknown region", "", [](auto& w) {
             // The mode is changed with the detail already open, so the window was built under the
             // list's former mode and the save alone runs under "R". The cases that fill `modo` do
             // it the other way round, as the team's box depends on the mode at opening.
             w.lista.vFiltro_digitacao_pedido = "R";
             poe(w, "SEQUENCIAL_REGIAO_VENDA", 869);
         },
         "Região de Venda não permitida para o usuário! ", QMessageBox::Critical, ""},
        {"9 team mode without a team", "", [](auto& w) { poe(w, "CODIGO_EQUIPE_VENDA", QVariant()); },
         "Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique.", QMessageBox::Information, "", 8601, false, "E"},
        {"9 a team that is not the user's", "INSERT INTO tulva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao)"
         " VALUES (871, 87, 'EQUIPE 87')",
         [](auto& w) { poe(w, "CODIGO_EQUIPE_VENDA", 87); },
         "O usuário \"" + usuario + "\" não possui permissão de cadastro de pedidos\\rna Equipe de Venda informada ou a equipe de venda"
         " não existe.\\r\\rInforme uma Equipe de Venda válida!",
         QMessageBox::Information, "dbEquipeVenda", 8601, false, "E"},
        {"9 a team that does not exist", "", [](auto& w) { poe(w, "CODIGO_EQUIPE_VENDA", 89); },
         "O usuário \"" + usuario + "\" não possui permissão de cadastro de pedidos\\rna Equipe de Venda informada ou a equipe de venda"
         " não existe.\\r\\rInforme uma Equipe de Venda válida!",
         QMessageBox::Information, "dbEquipeVenda", 8601, false, "E"},
        // A stored order's agent box is closed: the focus goes to the page control.
        {"9 an agent outside the team", "", [](auto& w) { poe(w, "CODIGO_EQUIPE_VENDA", 86); },
         "Este representante não existe ou não está relacionado\\rcom a Equipe de Venda informada !", QMessageBox::Warning,
         "PageControl1", 8601, false, "E"},
        {"9 an agent outside the team, its box closed: the page control", "", [](auto& w) {
             // Team 86 is one of the user's, so the check on the team itself passes and the one on
             // the agent refuses. The tests below that need to pass first add agent 861 to the
             // team, with the row (861, 861) in `equipe_venda_membro`.
             poe(w, "CODIGO_EQUIPE_VENDA", 86);
             // A disabled control can't take the focus in Qt, so the step has to send it to the
             // page control instead.
             w.DBEdit1->setEnabled(false);
         },
         "Este representante não existe ou não está relacionado\\rcom a Equipe de Venda informada !", QMessageBox::Warning, "PageControl1",
         8601, false, "E"},
        {"11 blocked customer, the higher key of the latest date",
         "INSERT INTO tulva_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, tipo, codigo_cliente) VALUES"
         " (-2, '2026-01-05 10:00', 'L', 8611), (-1, '2026-01-05 10:00', 'B', 8611), (-3, '2026-01-01', 'L', 8611)",
         {}, "Não é possível realizar esta operação com um Cliente Bloqueado!", QMessageBox::Critical, ""},
        {"12 not the agent's customer", "DELETE FROM tulva_fin.cliente_representante WHERE codigo_cliente = 8611", {},
         "Esse Cliente não é deste Representante!", QMessageBox::Critical, ""},
        {"14 blocked table",
         "INSERT INTO tulva_ven.ocorrencia_tabela_preco (id_ocorrencia_tabela_preco, sequencial_tabela_preco, data, situacao) VALUES"
         " (-1, 861, '2026-01-02', 'L'), (-2, 861, '2026-01-03', 'B')",
         {}, "Não é possível realizar esta operação com uma Tabela Bloqueada!", QMessageBox::Critical, ""},
        {"15 a table of nobody's while it may be chosen", "", [](auto& w) { w.B_TabelaPreco->setEnabled(true); },
         "Essa Tabela de Preço não pertence a este Representante!", QMessageBox::Warning, ""},
        {"17 condition not of the customer's situation", "DELETE FROM tulva_fin.condicao_situacao WHERE sequencial_condicao_pagamento = 861",
         {}, "Esta Condição de Pagamento não é autorizada para este Cliente!", QMessageBox::Critical, ""},
        {"19 condition not of the table", "UPDATE tulva_ven.tabela_preco SET tipo_preco = 'CA' WHERE sequencial_tabela_preco = 861", {},
         "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", QMessageBox::Warning, ""},
        {"20 species not the agent's", "DELETE FROM tulva_fin.especie_cobranca_repres WHERE id_especie_cobranca = 861",
         [](auto& w) { w.especie_pagamento_cliente = 0; },
         "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!", QMessageBox::Critical, ""},
        {"20 species not the customer's", "DELETE FROM tulva_fin.especie_cobranca_cliente WHERE id_especie_cobranca = 861",
         [](auto& w) {
             // The value 1 makes step 20 compare the species with the customer's own list; the
             // case before it uses 0 and gets the agent's message.
             w.especie_pagamento_cliente = 1;
             // Closed beforehand so that the loop can see the step open it again: there the box
             // must be enabled, white and focused.
             w.DBEdit11->setEnabled(false);
         },
         "Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de Pagamento!",
         QMessageBox::Critical, "DBEdit11"},
        {"21 species of the region", "INSERT INTO tulva_fin.regiao_especie_cobranca VALUES (861, 862)",
         [](auto& w) { w.lista.vFiltro_digitacao_pedido = "R"; }, "Espécie de Cobrança não permitida para esta Região de Venda! ",
         QMessageBox::Critical, ""},
        {"21 agent outside the region", "", [](auto& w) { w.lista.vFiltro_digitacao_pedido = "R"; },
         "Este agente não é permitido para a região do cliente!", QMessageBox::Information, ""},
        {"21 the agent's region, not the user's, without every region",
         "INSERT INTO tulva_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (861, 861);"
         "DELETE FROM tulva_fin.regiao_usuario",
         [](auto& w) { w.lista.vFiltro_digitacao_pedido = "R"; },
         "Região de Venda não permitida para o usuário!\\rUsuário sem permissão de visualizar todas as regiões de venda",
         QMessageBox::Information, ""},
        {"21 without every order, the agent outside the region", "", [this](auto& w) {
             // Region mode alone gives the message of the case "21 agent outside the region".
             // Taking away the right to see every order as well leads to the other wording.
             w.lista.vFiltro_digitacao_pedido = "R";
             // Must come before the rights are read again on the next line, or the query would
             // still bring the old value.
             executa("UPDATE tulva_rh.funcionario SET visualizar_pedidos = 0 WHERE codigo_funcionario = 8601");
             reabrePermissao(w.lista, banco());
         },
         "Este não é um agente válido ou \\rRegião de Venda não permitida para o usuário! ", QMessageBox::Information, ""},
        {"22 category not the agent's", "DELETE FROM tulva_ven.categoria_pedido_representante", {},
         "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!", QMessageBox::Information, ""},
        {"22 category not the customer's (mode 1)",
         "UPDATE tulva_ven.parametros SET filtro_categoria_pedido = 1 WHERE codigo_empresa = 1;"
         "DELETE FROM tulva_ven.categoria_pedido_cliente",
         {}, "Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!", QMessageBox::Information, ""},
        {"22 category neither the agent's nor the customer's (mode 2)",
         "UPDATE tulva_ven.parametros SET filtro_categoria_pedido = 2 WHERE codigo_empresa = 1;"
         "DELETE FROM tulva_ven.categoria_pedido_cliente; DELETE FROM tulva_ven.categoria_pedido_representante",
         {}, "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!", QMessageBox::Information, ""},
        {"22 category neither the agent's nor the customer's (mode 3)",
         "UPDATE tulva_ven.parametros SET filtro_categoria_pedido = 3 WHERE codigo_empresa = 1;"
         "DELETE FROM tulva_ven.categoria_pedido_cliente; DELETE FROM tulva_ven.categoria_pedido_representante",
         {}, "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!", QMessageBox::Information, ""},
        {"22 category mode outside 0 to 3", "UPDATE tulva_ven.parametros SET filtro_categoria_pedido = 7 WHERE codigo_empresa = 1", {},
         "Parâmetro FILTRO_CATEGORIA_PEDIDO inválido: 7", QMessageBox::Critical, ""},
        {"23 a customer entity not the agent's", "", [](auto& w) { poe(w, "CODIGO_ENTIDADE_CLIENTE", 8651); },
         "Este Cliente não pertence ao Agente informado! ", QMessageBox::Information, ""},
        {"23 third-party return without its store",
         "UPDATE tulva_ven.categoria_pedido SET retorno_benef_terceiro = 1 WHERE sequencial_categoria_pedido = 861", {},
         "Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro 8661 - MERCADO CENTRAL 86 LTDA",
         QMessageBox::Critical, ""},
        {"27 promotional discount above its maximum", "", [](auto& w) {
             // The maximum is set on the window itself and the discount lies just above it: 5.01
             // against 5. The two cases that follow do the same with 3.5 against 3 and 2.01
             // against 2, each on its own field.
             w.promocional_ate = 5;
             poe(w, "DESCONTO_PROMOCIONAL", 5.01);
         },
         "O desconto promocional informado é maior que o desconto promocional máximo permitido.", QMessageBox::Critical, ""},
        {"27 special discount above its maximum", "", [](auto& w) {
             w.especial_ate = 3;
             poe(w, "DESCONTO_ESPECIAL", 3.5);
         },
         "O desconto especial informado é maior que o desconto especial máximo permitido.", QMessageBox::Critical, ""},
        {"27 financial discount above its maximum", "", [](auto& w) {
             w.financeiro_ate = 2;
             poe(w, "DESCONTO_DUPLICATA", 2.01);
         },
         "O desconto financeiro informado é maior que o desconto financeiro máximo permitido.", QMessageBox::Critical, ""},
        {"29 a section not the customer's", "INSERT INTO tulva_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente) VALUES (1, 8611)",
         [](auto& w) { poe(w, "ID_SECAO_COMERCIAL", 2); }, "Seção inválida para o cliente informado !", QMessageBox::Critical, ""},
        {"30 expired SUFRAMA",
         "UPDATE tulva_ven.categoria_pedido SET valida_suframa = 1 WHERE sequencial_categoria_pedido = 861;"
         "UPDATE tulva_fin.cliente SET suframa = '123', data_validade_suframa = '2020-01-31 15:00' WHERE codigo_cliente = 8611",
         {}, "A data de validade SUFRAMA deste cliente venceu dia 31/01/2020!\\r\\nAtualize o cadastro do Cliente ou escolha outra "
             "Categoria de Pedido que não valide clientes suframa.",
         QMessageBox::Critical, ""},
        {"31 platform order already grouped",
         "UPDATE tulva.config_tulva SET utiliza_pedido_plataforma = '1';"
         "INSERT INTO tulva_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (-1, 8601);"
         "INSERT INTO tulva_ven.item_distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (-1, 8602)",
         [](auto& w) { poe(w, "PEDIDO_PLATAFORMA", 1); },
         "Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!", QMessageBox::Critical, ""},
        // Invoiced by another session while the detail edits it, its note without an electronic one.
        {"32 an order invoiced meanwhile, its note transmitted", "", [this](auto& w) {
             // Changes the stored row while the detail already holds its own copy: the table now
             // says "F" and the edited row says "E". The refusal therefore has to come from the
             // stored row and not from the one on screen.
             executa("UPDATE tulva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 8601");
             poe(w, "SITUACAO", "E");
         },
         "Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!", QMessageBox::Critical, "", 8601, true},
        {"33 indirect export to an unknown port",
         "UPDATE tulva_ven.categoria_pedido SET venda_exportacao_indireta = 1 WHERE sequencial_categoria_pedido = 861",
         [](auto& w) {
             // The export tab is shown first, as the refusal must bring it to the front and put
             // the focus on its port box; the loop checks both.
             w.PageControl1->setTabVisible(w.PageControl1->indexOf(w.Tab_Exp), true);
             poe(w, "SEQUENCIAL_PORTO", 869);
         },
         "ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido! Por favor verifique.",
         QMessageBox::Warning, "DBEdit14"},
        {"37 return note missing", "", [](auto& w) { w.pnlNotaDevolucao->setVisible(true); },
         "Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!", QMessageBox::Critical,
         "DBNotaDevolucao"},
        {"40 delivery date of the export layouts", "UPDATE tulva_ven.parametros SET layout_exportacao_dados = 5 WHERE codigo_empresa = 1",
         [](auto& w) { poe(w, "DATA_ENTREGA", QVariant()); }, "É necessário informar a data de entrega!", QMessageBox::Information,
         "AdrockDBDateTimeEdit1"},
        {"41 inactive customer", "UPDATE tulva_ven.entidade SET ativa = 0 WHERE id_entidade = 8661", {},
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", QMessageBox::Critical, ""},
        {"42 inactive agent", "UPDATE tulva_ven.entidade SET ativa = 0 WHERE id_entidade = 8651", {},
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", QMessageBox::Critical, ""},
        {"43 freight charged on modality 1", "", [](auto& w) {
             // Modality 1 together with the freight charged is what step 43 refuses; its message
             // allows charging with modalities 0 and 3.
             poe(w, "CODIGO_MODALIDADE_FRETE", 1);
             poe(w, "COBRAR_FRETE_VENDA", 1);
         },
         "Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ", QMessageBox::Critical, ""},
    };
    // The list keeps its mode in a member, which a database rollback doesn't touch, so it is
    // remembered here and put back by hand after each case.
    const QString filtro = lista().vFiltro_digitacao_pedido;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Marks the state to return to, so the cases don't build on each other's rows. PostgreSQL
        // accepts a savepoint only inside a transaction, so the test's connection must be in one.
        // The same name is set again on each round, and the rollback goes to the newest.
        executa("SAVEPOINT caso");
        // Empty parts are skipped, so a case with no SQL runs nothing and a closing `;` does no
        // harm. `fromUtf8` keeps any accented letters of the statements.
        for (const QString& comando : QString::fromUtf8(c.sql).split(u';', Qt::SkipEmptyParts)) executa(comando);
        // The list's parameter query is read again after the case's SQL, so that changes such as
        // `filtro_categoria_pedido = 7` count. It also drops what the previous case had put there,
        // since rolled back.
        lista().Q_Parametros->close();
        lista().Q_Parametros->open();
        // A digest of the whole row as text, so a change in any column shows. It is taken after
        // the case's own SQL, which therefore doesn't count as something the save wrote.
        const QString antes = valor("SELECT md5(row(p.*)::text) FROM tulva_ven.pedido p WHERE sequencial_pedido = :p", {{"p", c.pedido}}).toString();
        if (c.modo) {
            // The company's mode, as the list and the detail both read it when they open.
            executa(QString("UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = '%1' WHERE codigo_empresa = 1").arg(c.modo));
            // The list is already open and won't read the table again, so its copy is set by hand;
            // the UPDATE above serves the detail opened next. Both must agree, or the window and
            // its list would work in different modes.
            lista().vFiltro_digitacao_pedido = QString::fromLatin1(c.modo);
        }
        alteraPedido(c.pedido, [&](TF_DigitacaoPedidoDetalhe& w) {
            // Calling an empty `std::function` throws, and the cases with `{}` have nothing to
            // change.
            if (c.muda) c.muda(w);
            // Counted before the click, so that a message left by an earlier case or by the
            // opening of the window can't pass for this refusal.
            const auto mensagens = ui.messages().size();
            w.B_Grava->click();
            // A save that passes closes the window, so a window still visible means that the save
            // was refused.
            EXPECT_TRUE(w.isVisible()) << "saved";
            // Stops here when no new message came, as the comparisons below would then judge an
            // older one or an empty list. In a lambda an ASSERT leaves the lambda alone, so the
            // row check and the clean-up after it still run.
            ASSERT_GT(ui.messages().size(), mensagens);
            EXPECT_EQ(ui.messages().last().text.toStdString(), c.mensagem.toStdString());
            EXPECT_EQ(ui.messages().last().icon, c.icone);
            if (QString(c.foco) == u"PageControl1") {
                // A tab control hands its focus to its tab bar.
                QWidget* f = w.focusWidget();
                // Either the page control or anything inside it will do. The pointer is tested
                // first, as a window may have no focus widget at all.
                EXPECT_TRUE(f && (f == w.PageControl1 || w.PageControl1->isAncestorOf(f))) << (f ? f->objectName().toStdString() : "");
            } else if (*c.foco) {
                // Without a focus widget the name compared is an empty text, so the check fails
                // with a readable message instead of using a null pointer.
                EXPECT_EQ(w.focusWidget() ? w.focusWidget()->objectName().toStdString() : std::string(), c.foco);
            }
            // The missing delivery date must also tick the box beside it: `CheckBox1` is looked at
            // in no other case.
            if (QString(c.foco) == u"AdrockDBDateTimeEdit1") { EXPECT_TRUE(w.CheckBox1->isChecked()); }
            // The case has disabled this box, so finding it enabled and white proves that the
            // refusal opened it for a correction.
            if (QString(c.foco) == u"DBEdit11") {
                EXPECT_TRUE(w.DBEdit11->isEnabled()) << "the species box opened";
                EXPECT_EQ(w.DBEdit11->palette().color(QPalette::Base), QColor(Qt::white));
            }
            // Focus alone isn't enough: the box lies on the export page, which must be the current
            // one for the user to see it.
            if (QString(c.foco) == u"DBEdit14") { EXPECT_EQ(w.PageControl1->currentWidget(), w.Tab_Exp) << "the export tab shown"; }
        });
        // Case 32 updates the order after the digest was taken, so its row differs from `antes`
        // without the save having written anything.
        if (!c.outraSessao) {
            EXPECT_EQ(valor("SELECT md5(row(p.*)::text) FROM tulva_ven.pedido p WHERE sequencial_pedido = :p", {{"p", c.pedido}}).toString(), antes)
                << "nothing written";
        }
        // Put back for the cases that changed the mode in the open detail as well as for those
        // with `modo`.
        lista().vFiltro_digitacao_pedido = filtro;
        executa("ROLLBACK TO SAVEPOINT caso");
        // Has to follow the rollback. Before it, the query would read the case's rights again and
        // the next case would run without the right to see every order.
        reabrePermissao(lista(), banco());
    }
}

// A save that passes completes the order: the freight type, the agent's code, the customer's
// region, the table's and the condition's keys, the chosen delivery place, the agreement's discount
// (the generic row first) and the region's sector.
TEST_F(Pedidos, APassingSaveCompletesTheOrdersValues)
{
    // The agreements: the customer's own (financial discount 4, added to the table price) and a
    // generic one (instruction discount 2,5, added).
    executa("INSERT INTO tulva_ven.condicao_desconto (id_condicao_desconto, codigo_cliente, desconto_financeiro, desconto_financeiro_acrescido,"
            " desconto_instrucao, desconto_instrucao_acrescido) VALUES (1, 8611, 4, 1, 0, 0), (2, NULL, 0, 0, 2.5, 1)");
    // A section on an order of a customer that has none: the save clears it, a change of the
    // agreement's keys.
    executa("UPDATE tulva_ven.pedido SET id_secao_comercial = 2 WHERE sequencial_pedido = 8601");
    // One store of the network takes 4 of item 860101. This row has to be gone after a save with
    // the distribution unticked.
    executa("INSERT INTO tulva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente, quantidade)"
            " VALUES (1, 860101, 8613, 4)");
    executa("UPDATE tulva_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = 8601");
    executa("INSERT INTO tulva_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (861, 861)");
    const QString filtro = lista().vFiltro_digitacao_pedido;
    // Set to 0 so that the 861 expected at the end can only have been put there during this test.
    lista().codigo_agente = 0;
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        // Key 0 while the order keeps its condition code 86: the save has to find the key 861 from
        // the code. The region and the table are zeroed below for the same purpose.
        poe(w, "SEQUENCIAL_CONDICAO_PAGAMENTO", 0);
        poe(w, "SEQUENCIAL_LOCAL_ENTREGA", 8611);
        // Modality 2 is the input of the freight type: the stored `tipo_frete` must come out as
        // "F".
        poe(w, "CODIGO_MODALIDADE_FRETE", 2);
        poe(w, "SEQUENCIAL_REGIAO_VENDA", 0);
        poe(w, "SEQUENCIAL_TABELA_PRECO", 0);
        // Unticks the distribution that the SQL above had ticked, which is what sends its store
        // rows away with the save.
        poe(w, "DISTRIBUICAO_REDE", 0);
        // Makes sure the section really is on the row being edited; otherwise finding it empty
        // after the save would prove nothing.
        EXPECT_EQ(w.MainTable->field("ID_SECAO_COMERCIAL").asInteger(), 2);
        // The same customer and agent typed again change nothing.
        poe(w, "CODIGO_REPRESENTANTE", 861);
        // Setting the value the field already holds must not start what a change of customer
        // would, and must not keep the save from passing.
        w.MainTable->field("CODIGO_CLIENTE").setValue(8611);
        w.B_Grava->click();
        // On a failure the last message is printed, which tells which step refused.
        EXPECT_FALSE(w.isVisible()) << ultima();
    }, true, QDialog::Accepted);
    lista().vFiltro_digitacao_pedido = filtro;
    // Read from the table and not from the window, so the checks concern what was really stored.
    // They use the column positions of this SELECT: a column added in the middle shifts the ones
    // after it.
    const platform::Result r = banco().exec(
        "SELECT tipo_frete, sequencial_regiao_venda, sequencial_tabela_preco, condicao_desconto_valor, condicao_desconto_acrescer,"
        "       id_equipe_venda, sequencial_condicao_pagamento, sequencial_local_entrega, id_secao_comercial"
        "  FROM tulva_ven.pedido WHERE sequencial_pedido = 8601");
    EXPECT_EQ(r.value(0, 0).toString(), "F");
    EXPECT_EQ(r.value(0, 1).toInt(), 861) << "the customer's region";
    EXPECT_EQ(r.value(0, 2).toInt(), 861);
    EXPECT_EQ(r.value(0, 6).toInt(), 861) << "condition 86's key";
    EXPECT_EQ(r.value(0, 7).toInt(), 8611) << "the chosen delivery place";
    // Both agreements fit the order: the customer's own with 4 and the one without a customer with
    // 2.5. The value 2.5 shows which of the two was taken.
    EXPECT_DOUBLE_EQ(r.value(0, 3).toDouble(), 2.5) << "the generic agreement's instruction discount";
    EXPECT_EQ(r.value(0, 4).toInt(), 1) << "its addition";
    // Checked for null and not for 0, as `toInt()` would give 0 for both.
    EXPECT_TRUE(r.isNull(0, 8)) << "the customer has no section: cleared";
    EXPECT_EQ(lista().codigo_agente, 861);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido_distribuicao_rede").toInt(), 0) << "unticked: its rows went with the save";
    // Puts the list on the saved order. The field below is read from the list's current row, so
    // without this it could belong to another order.
    ASSERT_TRUE(naLinha(8601));
    EXPECT_EQ(linhas().field("SEQUENCIAL_SETOR_VENDA").asInteger(), 861);
}

// In team mode a passing save takes the team's key and description from the team of the typed
// code the user belongs to (seed: team 86 is key 861, "EQUIPE 86").
TEST_F(Pedidos, ATeamModeSaveCompletesTheTeamsKeyAndDescription)
{
    // Makes agent 861 a member of team key 861; without it step 9 refuses the agent as not related
    // to the team.
    executa("INSERT INTO tulva_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (861, 861)");
    // The stored key is emptied, so the 861 found at the end must come from the save and not from
    // the row as it was.
    executa("UPDATE tulva_ven.pedido SET id_equipe_venda = NULL WHERE sequencial_pedido = 8601");
    executa("UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1");
    const QString filtro = lista().vFiltro_digitacao_pedido;
    // The table was updated after the list had opened, so the list's own copy of the mode is set
    // as well. It is a member, hence the return to `filtro` at the end.
    lista().vFiltro_digitacao_pedido = "E";
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        // `isVisibleTo` asks whether the box would show along with the window, so the answer
        // doesn't depend on the window being on screen at that moment.
        EXPECT_TRUE(w.dbEquipeVenda->isVisibleTo(&w)) << "the team's box of the team mode";
        // The code 86 is the one thing left to go by: the key and the description are emptied
        // next, so the save must look up both.
        poe(w, "CODIGO_EQUIPE_VENDA", 86);
        poe(w, "ID_EQUIPE_VENDA", QVariant());
        poe(w, "DESCRICAO_EQUIPE_VENDA", QVariant());
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible()) << ultima();
        // The window is closed by now but still exists inside this lambda, so its row can still be
        // read.
        EXPECT_EQ(w.MainTable->field("DESCRICAO_EQUIPE_VENDA").asString(), "EQUIPE 86");
    }, true, QDialog::Accepted);
    lista().vFiltro_digitacao_pedido = filtro;
    EXPECT_EQ(valor("SELECT id_equipe_venda FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toInt(), 861);
}

// The store-network rows of an unticked distribution stay when a later step refuses the save.
TEST_F(Pedidos, TheDistributionRowsStayWhenALaterStepRefuses)
{
    executa("INSERT INTO tulva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente, quantidade)"
            " VALUES (1, 860101, 8613, 4)");
    executa("UPDATE tulva_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = 8601");
    // The inactive agent is refused by step 42, while "DistribuicaoRede" is step 39. The refusal
    // thus comes when the distribution step has already run, which is the situation to test.
    executa("UPDATE tulva_ven.entidade SET ativa = 0 WHERE id_entidade = 8651");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        // Unticked in the window while the stored order has it ticked: a save that passed would
        // take the rows away.
        poe(w, "DISTRIBUICAO_REDE", 0);
        w.B_Grava->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ultima(), "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    });
    // The row is still there, so step 39 must not remove it for good by itself; the removal holds
    // only together with a save that goes through.
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido_distribuicao_rede").toInt(), 1);
}

// The customer's SEFAZ situation when its customer or category changed, against the emission
// server's stand-in: enabled, not enabled (with its block row), a failed call (no status) and an
// exception answer; the occurrence and block rows are committed on their own connection and stay
// when a later step refuses the save.
TEST_F(Pedidos, TheSefazSituationIsConsultedAndItsRowsStayWhenALaterStepRefuses)
{
    const host::ServicoEmissaoLocal::Login login{"12345678000190", "grupo", "fat", "segredo"};
    host::ServicoEmissaoLocal servidor{login};
    // Points the emission parameters at the local server. The port is the one the server reports,
    // and the group, user and password must equal those of `login` above.
    test::ParametrosEmissao(banco(), servidor.porta(), "grupo", "fat", "segredo");
    executa("DELETE FROM tulva.cache_cadastro");
    // Step 20 can refuse a species that the customer doesn't have, and it stands before the SEFAZ
    // step. Customer 8613 is therefore given species 861, so that the save gets as far as step 34.
    executa("INSERT INTO tulva_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente) VALUES (861, 8613)");
    // The registry is asked for the CNPJ as the customer row holds it.
    const QString cgc = valor("SELECT cgc FROM tulva_fin.cliente WHERE codigo_cliente = 8613").toString();
    // Builds the registry's answer from a template: the CNPJ as digits alone, the state and the
    // situation code. `remove` works in place, hence the copy of `cgc`, which is constant and is
    // still needed unchanged as the key of the answers.
    const auto resposta = [&](const char* csit) {
        return host::ServicoEmissaoLocal::Fixture("conscad_111.xml")
            .replace("{cnpj}", QString(cgc).remove(QRegularExpression("[^0-9]")))
            .replace("{uf}", "MS")
            .replace("{csit}", QLatin1String(csit));
    };
    // A second connection sees nothing of the test's own open transaction, just what has been
    // committed. Rows counted through it are therefore proven to be committed, even though the
    // save was refused.
    auto outra = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*outra, 1);
    // Gives both counts as one text, occurrences first and blocks second: "1/1" is one of each.
    // Inside this test the name hides the fixture's `linhas()`.
    const auto linhas = [&] {
        return outra->scalar("SELECT (SELECT count(*) FROM tulva_fin.ocorrencia_cliente WHERE codigo_cliente = 8613 AND tipo_consulta = 'Z')"
                             " || '/' || (SELECT count(*) FROM tulva_fin.historico_bloqueio_cliente WHERE codigo_cliente = 8613"
                             " AND motivo = 'NEGATIVADO - INATIVO NA SEFAZ')")
            .toString();
    };
    // Committed rows outlive a rollback of the test's own transaction, so they are deleted by hand
    // on this connection. The block rows go whatever their reason, so customer 8613 must have none
    // that other tests need.
    const auto limpa = [&] {
        outra->execute("DELETE FROM tulva_fin.ocorrencia_cliente WHERE codigo_cliente = 8613 AND tipo_consulta = 'Z'");
        outra->execute("DELETE FROM tulva_fin.historico_bloqueio_cliente WHERE codigo_cliente = 8613");
    };
    // Rows left behind by an interrupted run would raise the first case's counts.
    limpa();
    struct Caso {
        const char* nome;
        // Prepares the server's answer; called at the start of the case, before the window opens.
        std::function<void()> servidor;
        const char* situacao;
        const char* rotulo;
        const char* linhas;
    };
    // The order matters: the third case replaces the answer of the whole address, and the fourth
    // takes that replacement away before giving its own.
    const Caso casos[] = {
        {"enabled", [&] { servidor.defineCadastro(cgc, "MS", resposta("1")); }, "H", "HABILITADO", "1/0"},
        {"not enabled", [&] { servidor.defineCadastro(cgc, "MS", resposta("0")); }, "B", "NÃO HABILITADO - VENDA BLOQUEADA!",
         "1/1"},
        {"a failed call", [&] { servidor.substitui("/ManagerAPIWeb/nfe/conscad", {500, "erro", 0}); }, "N",
         "Não foi possível consultar...", "0/0"},
        {"an exception", [&] {
             // Without this the server would go on answering 500. The case would still pass, as
             // both expect "N" and the same label, but the exception answer would never be tried.
             servidor.restaura("/ManagerAPIWeb/nfe/conscad");
             servidor.defineCadastro(cgc, "MS", "EXCEPTION|Servidor da Sefaz fora do ar;");
         },
         "N", "Não foi possível consultar...", "0/0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.servidor();
        // Emptied before each case, so that an answer kept from the previous one can't stand in
        // for the call this case is about.
        executa("DELETE FROM tulva.cache_cadastro");
        // A later step refuses the save: the agent is inactive.
        executa("UPDATE tulva_ven.entidade SET ativa = 0 WHERE id_entidade = 8651");
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            // Its branch typed as the order's customer.
            w.MainTable->field("CODIGO_CLIENTE").setValue(8613);
            // The SEFAZ step is number 34 and the agent's is 42, so when the save is refused the
            // consultation is already done and its result can be seen in the window.
            w.B_Grava->click();
            EXPECT_TRUE(w.isVisible());
            // The agent's message is the last one in all four cases, the one with "VENDA
            // BLOQUEADA!" included: the consultation marks the order and lets the steps go on.
            EXPECT_EQ(ultima(), "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
            EXPECT_EQ(w.MainTable->field("SITUACAO_SINTEGRA").asString(), c.situacao);
            EXPECT_EQ(w.txtSituacaoConsultaSefaz->text().toStdString(), c.rotulo);
            // The button opens when the situation stays unknown ("N") and is closed for "H" and
            // for "B".
            EXPECT_EQ(w.btnHabilitaPedido->isEnabled(), QString(c.situacao) == u"N");
        });
        // "1/0" is an occurrence alone, "1/1" an occurrence with its block row. A failed call and
        // an exception leave neither.
        EXPECT_EQ(linhas(), c.linhas) << "committed on their own connection, kept by the refusal";
        // The counts aren't relative to the start of the case: without this the second case would
        // find two occurrences instead of one.
        limpa();
        // There is no savepoint in this loop, so the agent is made active again by hand.
        executa("UPDATE tulva_ven.entidade SET ativa = 1 WHERE id_entidade = 8651");
    }
    // A person is enabled without a call.
    servidor.limpaChamadas();
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.MainTable->field("CODIGO_CLIENTE").setValue(8612);
        w.B_Grava->click();
        // Only the situation is checked here and not whether the save passed, as the step's result
        // shows on the row in either case.
        EXPECT_EQ(w.MainTable->field("SITUACAO_SINTEGRA").asString(), "H");
    });
    EXPECT_TRUE(servidor.chamadas().isEmpty());
    limpa();
}

} // namespace

namespace {

// Three steps a save through the detail never reaches with their refusal, run on their own over
// the list's row: 18 (a condition without instalments), as step 17 only accepts a condition that
// has them; 24 (an order in shipping moved to a category of another entry consistency), as the
// detail edits only open orders and those are never in shipping; and 35 (in team mode a
// re-invoicing order, origin "BO" marking it "R", names its team), as step 9 refuses an order
// without a team in that mode first.
TEST_F(Pedidos, TheInstalmentsAndReinvoicingOriginStepsRefuseOnTheirOwn)
{
    // The steps below work on the list's own rows, so the search has to fill the list before
    // `naLinha` can find an order in it.
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    platform::Query& q = linhas();
    // The fields can be changed only while the row is being edited. Nothing is posted in this
    // test: each part ends with `cancel()`.
    q.edit();
    // The last loop changes this object after `v` was built and expects the steps to notice, so
    // `v` works with this very object, which must live as long as `v` does.
    orders::ParametrosValidacao parametros;
    parametros.empresa = 1;
    parametros.filtroDigitacao = "E";
    const orders::ContextoValidacao contexto;
    orders::Validacao v{banco(), q, parametros, contexto};
    lista().origem = "BO";
    // Lends the step the list's own marking of the order. The list reads its `origem` at the time
    // of the call, so changing that member later is enough to change the outcome.
    v.marcaOrigemRefaturamento = [this](platform::Dataset& d) { lista().MarcaOrigemRefaturamento(d); };
    // Index 17 is step 18. The name is asserted next, so a step inserted before it fails there and
    // not with a puzzling message further down.
    const orders::EtapaValidacao& parcelas = orders::PassosValidacao()[17];
    ASSERT_STREQ(parcelas.nome, "ParcelasCondicao");
    // A step that passes returns an empty result; one that refuses returns its text and icon. That
    // is why each refusal is asserted before its members are read.
    EXPECT_FALSE(parcelas.passo(v)) << "condition 861 has its instalment";
    // The instalments hang on the condition's code, 86, and not on its key, 861.
    executa("DELETE FROM tulva_ven.parcela_condicao WHERE codigo_condicao_pagamento = 86");
    const auto semParcelas = parcelas.passo(v);
    ASSERT_TRUE(semParcelas);
    EXPECT_EQ(semParcelas->texto.toStdString(), "Esta Condição de Pagamento não possui parcelas cadastradas !");
    EXPECT_EQ(semParcelas->tipo, QMessageBox::Critical);

    // Ends the editing of order 8601 before the list moves to another row.
    q.cancel();

    // 24 on order 8604, "Em Expedição" in the list.
    executa("UPDATE tulva_ven.categoria_pedido SET gera_consistencia_entrada = 1 WHERE sequencial_categoria_pedido = 862");
    ASSERT_TRUE(naLinha(8604));
    // The step concerns orders in shipping, so the row's situation is made sure of first; with any
    // other the refusal expected below would have no cause.
    ASSERT_EQ(q.field("SITUACAO_PED").asString(), "Em Expedição");
    const orders::EtapaValidacao& expedicao = orders::PassosValidacao()[23];
    ASSERT_STREQ(expedicao.nome, "CategoriaEmExpedicao");
    q.edit();
    // Category 862 already has its consistency switched on here, yet the step passes, as the order
    // is still in category 861.
    EXPECT_FALSE(expedicao.passo(v)) << "the category unchanged";
    // The category changes from 861 to 862, whose entry consistency is now 1 and differs from that
    // of 861. The two numbers appear in the message in that order, the former first.
    q.field("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(862);
    const auto divergente = expedicao.passo(v);
    ASSERT_TRUE(divergente);
    EXPECT_EQ(divergente->texto.toStdString(),
              "Não é permitido alterar a Categoria Pedido 861 para categoria 862, pois divergem no parâmetro Gera Consistência Entrada.\\r"
              "Informe uma categoria com o parâmetro Gera Consistência Entrada, parametrizado conforme a categoria anterior, ou caso \\r"
              "seja necessário gere um novo pedido com a categoria desejada, e transfira as caixas expedidas pelo programa de "
              "\"Exportação Produtos Expedidos\".");
    EXPECT_EQ(divergente->tipo, QMessageBox::Information);
    // With 862 back at 0 the two categories agree, and the same move from 861 to 862 is accepted:
    // the difference in the parameter is what refuses, not the change of category.
    executa("UPDATE tulva_ven.categoria_pedido SET gera_consistencia_entrada = 0 WHERE sequencial_categoria_pedido = 862");
    EXPECT_FALSE(expedicao.passo(v)) << "the same consistency";
    q.cancel();

    ASSERT_TRUE(naLinha(8601));
    q.edit();
    // Index 34 is step 35. It is called directly, so no earlier step gets to refuse the missing
    // team.
    const orders::EtapaValidacao& etapa = orders::PassosValidacao()[34];
    ASSERT_STREQ(etapa.nome, "Origem");
    struct Caso {
        const char* nome;
        const char* filtro;
        const char* origem;
        // The team's code put on the order; a null one is the missing team.
        QVariant equipe;
        const char* recusa; // nullptr: passes
    };
    // The refusal needs all three together: team mode, origin "BO" and no team. Each of the other
    // cases takes one of them away.
    const Caso casos[] = {
        {"team mode, re-invoicing, no team", "E", "BO", QVariant(), "Atenção! Informe a Equipe de Venda!"},
        {"team mode, re-invoicing, a team", "E", "BO", 86, nullptr},
        {"team mode, an entry order", "E", "CA", QVariant(), nullptr},
        {"region mode, re-invoicing, no team", "R", "BO", QVariant(), nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        parametros.filtroDigitacao = c.filtro;
        lista().origem = c.origem;
        // Emptied on each round, or the "R" of the second case would still be there in the third,
        // which expects no mark.
        q.field("ORIGEM").setValue(QVariant());
        q.field("CODIGO_EQUIPE_VENDA").setValue(c.equipe);
        const auto r = etapa.passo(v);
        if (c.recusa) {
            ASSERT_TRUE(r);
            EXPECT_EQ(r->texto.toStdString(), c.recusa);
            EXPECT_EQ(r->tipo, QMessageBox::Warning);
        } else {
            EXPECT_FALSE(r);
        }
        // The mark is checked in the refused case too: the step writes "R" on a re-invoicing order
        // whether it then refuses or not, and in region mode as well.
        EXPECT_EQ(q.field("ORIGEM").asString(), QString(c.origem) == "BO" ? "R" : "");
    }
    q.cancel();
    // `cancel()` drops the changes of the row, but the origin is a member of the list and has to
    // be put back by hand.
    lista().origem = "CA";
}

} // namespace

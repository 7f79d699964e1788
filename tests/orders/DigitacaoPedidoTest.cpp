// The order list headless on real rows (seed `pedidos`): its searches, the user's visibility, the
// order row's derived columns beside the detail's situation, the item level, the print marks,
// the export, the situation boxes and their preferences, the rights read for a login and the
// change checks.
#include "PedidosSupport.h"

#include "frame/TF_Erro.h"
#include "platform/DataSource.h"
#include "platform/Error.h"
#include "platform/Zip.h"
#include "support/Retrato.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tulva;
using tulva::test::Pedidos;

namespace {

TEST_F(Pedidos, TheListIsEmptyUntilTheFirstSearchThenShowsTheCompanysOrdersOfThePeriod)
{
    EXPECT_TRUE(linhas().active());
    EXPECT_TRUE(linhas().isEmpty()) << "no company bound before the first search";
    pesquisaJaneiro();
    // The orders of company 1 the login sees (not team 861's of another user, not the export
    // order, not company 2's), by number descending.
    EXPECT_EQ(pedidos(), (QList<int>{8614, 8611, 8610, 8608, 8607, 8606, 8605, 8604, 8603, 8602, 8601}));
    pesquisa(QDate(2026, 1, 5), QDate(2026, 1, 8));
    EXPECT_EQ(pedidos(), (QList<int>{8604, 8603, 8602, 8601}));
    // By the invoicing date.
    pesquisa(QDate(2026, 1, 15), QDate(2026, 1, 15), true);
    EXPECT_EQ(pedidos(), (QList<int>{8607}));

    // Two situations ticked of eight.
    lista().chkTodas->click();
    for (QCheckBox* c : lista().chkSituacao) EXPECT_FALSE(c->isChecked());
    lista().chkSituacao[5]->click(); // Cancelado
    lista().chkSituacao[6]->click(); // Faturado
    EXPECT_FALSE(lista().chkTodas->isChecked());
    pesquisaJaneiro();
    EXPECT_EQ(pedidos(), (QList<int>{8607, 8606}));
    // All eight again tick "Todas" and filter nothing.
    for (int i : {0, 1, 2, 3, 4, 7}) lista().chkSituacao[i]->click();
    EXPECT_TRUE(lista().chkTodas->isChecked());
    pesquisaJaneiro();
    EXPECT_EQ(pedidos().size(), 11);

    // Another company, once the login may see it.
    executa("INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 2)");
    lista_.reset();
    lista().ComboEmpresa->setCurrentIndex(lista().ComboEmpresa->findData(2.0));
    pesquisaJaneiro();
    EXPECT_EQ(pedidos(), (QList<int>{8612}));
    // Company 2 names its customers by their legal names.
    lista().ComboEmpresaCloseUp();
    EXPECT_EQ(linhas().field("NOME_CLIENTE").asString(), "MERCADO CENTRAL 86 LTDA");
    EXPECT_EQ(lista().grd_Pedido->columns()[lista().grd_Pedido->columnOfField("NOME_CLIENTE")].title, "Razão Social");
}

TEST_F(Pedidos, TheSearchedFieldNarrowsTheListAndTheOrderNumberIgnoresThePeriod)
{
    // The order's number or romaneio: the period and the situations do not count.
    lista().ComboPeriodo->setCurrentIndex(orders::PeriodoHoje);
    campo(orders::CampoNumeroPedido, "=", "8605");
    EXPECT_FALSE(lista().ComboPeriodo->isEnabled());
    EXPECT_FALSE(lista().gbSituacao->isEnabled());
    lista().chkTodas->click(); // no situation ticked
    lista().Pesquisa();
    EXPECT_EQ(pedidos(), (QList<int>{8605}));
    campo(orders::CampoRomaneio, "=", "861");
    lista().Pesquisa();
    EXPECT_EQ(pedidos(), (QList<int>{8614}));
    lista().Word_Search->clear();
    lista().Word_Search->textEdited(QString());
    EXPECT_TRUE(lista().ComboPeriodo->isEnabled()) << "without a text the period counts again";
    lista().chkTodas->click();

    // The other fields within January.
    campo(orders::CampoCliente, "=", "8612");
    EXPECT_EQ(lista().lblCliente->text(), "JOAO");
    pesquisaJaneiro();
    EXPECT_EQ(pedidos(), (QList<int>{8611}));
    campo(orders::CampoRegiaoVenda, "=", "862");
    EXPECT_EQ(lista().lblRegiao->text(), "SUL 86");
    pesquisaJaneiro();
    EXPECT_EQ(pedidos(), (QList<int>{8611}));
    campo(orders::CampoEquipeVenda, "=", "86");
    EXPECT_EQ(lista().lblEquipe->text(), "EQUIPE 86");
    pesquisaJaneiro();
    EXPECT_EQ(pedidos(), (QList<int>{8610}));
    campo(orders::CampoCnpjCpf, "Contendo", "0001-81");
    pesquisaJaneiro();
    EXPECT_EQ(pedidos().size(), 10) << "every order of customer 8611";
    campo(orders::CampoCategoria, ">", "861");
    pesquisaJaneiro();
    EXPECT_TRUE(pedidos().isEmpty());

    // A quote or a comment typed is a value, never part of the statement.
    campo(orders::CampoCnpjCpf, "=", "X' OR 1=1 --");
    pesquisaJaneiro();
    EXPECT_TRUE(pedidos().isEmpty());

    // A text that is no number for a numeric field is refused before the list is touched.
    campo(orders::CampoCliente, "=", "8612");
    pesquisaJaneiro();
    const QString sql = linhas().sql();
    campo(orders::CampoCategoria, "=", "CATEGORIA");
    EXPECT_THROW(lista().Pesquisa(), platform::Error);
    EXPECT_EQ(pedidos(), (QList<int>{8611})) << "the list stays";
    EXPECT_EQ(linhas().sql(), sql);
}

TEST_F(Pedidos, TheOrdersAUserSeesFollowHisRegionsTeamsAndOwnOrders)
{
    const auto funcionario = [&](const char* sets) {
        executa(QString("UPDATE tulva_rh.funcionario SET %1 WHERE codigo_funcionario = 8601").arg(QLatin1String(sets)));
    };
    // Only the orders of his regions.
    funcionario("visualizar_pedidos = 0");
    pesquisaJaneiro();
    EXPECT_FALSE(pedidos().contains(8611)) << "region 862 is not his";
    EXPECT_TRUE(pedidos().contains(8601));
    // Only his own: those he typed, and those whose agent is his entity.
    funcionario("visualizar_pedidos = 1, visualiza_pedidos_usuario = 1");
    pesquisaJaneiro();
    EXPECT_EQ(pedidos(), (QList<int>{8610}));
    funcionario("id_entidade = 8651");
    pesquisaJaneiro();
    EXPECT_EQ(pedidos().size(), 11);
    // A team's orders: his own, or every order of the team when he sees the team's.
    funcionario("visualiza_pedidos_usuario = 0, id_entidade = NULL");
    executa("UPDATE tulva_ven.equipe_venda_usuario SET visualiza_pedido_equipe = 1 WHERE username = tulva.usuario_banco()");
    pesquisaJaneiro();
    EXPECT_TRUE(pedidos().contains(8609));
    executa("DELETE FROM tulva_ven.equipe_venda_usuario WHERE username = tulva.usuario_banco()");
    pesquisaJaneiro();
    EXPECT_FALSE(pedidos().contains(8609));
    EXPECT_FALSE(pedidos().contains(8610)) << "a team's order, out of his teams";
    // Export orders, only for a consultation.
    EXPECT_FALSE(pedidos().contains(8613));
    lista().origem = "CO";
    pesquisaJaneiro();
    EXPECT_TRUE(pedidos().contains(8613));
}

// Each order's derived columns as the list computes them, beside the situation the detail reads
// for the same stored order (their rules differ on purpose).
TEST_F(Pedidos, AnOrdersDerivedColumnsInTheListBesideTheDetailsSituation)
{
    struct Caso {
        int pedido;
        const char* lista;
        const char* detalhe;
        const char* condicao;
        const char* situacaoPedido;
        double valor;
        double peso;
    };
    const Caso casos[] = {
        {8601, "Incompleto", "Incompleto", "ABERTO", "C", 1050, 45},
        {8602, "Pendente", "Pendente", "ABERTO", "C", 220, 20},
        {8603, "Aprovado", "Aprovado", "ABERTO", "C", 225, 12.5},
        {8604, "Em Expedição", "Aprovado", "ABERTO", "C", 462, 20.4},
        {8605, "Expedido", "Em Expedição", "ABERTO", "C", 108, 9.1},
        {8606, "Cancelado", "Cancelado", "CANCELADO", "CA", 75, 5},
        {8607, "Faturado", "Faturado", "FATURADO", "C", 160, 8},
        {8608, "Reprovado", "Reprovado", "ABERTO", "C", 120, 10},
        {8610, "Incompleto", "Incompleto", "ABERTO", "E", 20, 2},
        {8614, "Incompleto", "Incompleto", "EXPEDIDO", "C", 510, 20},
    };
    pesquisaJaneiro();
    orders::TF_DigitacaoPedidoDetalhe detalhe(lista(), &lista());
    for (const Caso& c : casos) {
        ASSERT_TRUE(naLinha(c.pedido)) << c.pedido;
        EXPECT_EQ(linhas().field("SITUACAO_PED").asString(), c.lista) << c.pedido;
        EXPECT_EQ(linhas().field("CONDICAO_PEDIDO").asString(), c.condicao) << c.pedido;
        EXPECT_EQ(linhas().field("SITUACAO_PEDIDO").asString(), c.situacaoPedido) << c.pedido;
        EXPECT_NEAR(linhas().field("VALOR_TOTAL").asFloat(), c.valor, 0.001) << c.pedido;
        EXPECT_NEAR(linhas().field("PESO").asFloat(), c.peso, 0.001) << c.pedido;
        platform::Query& busca = *detalhe.Q_BuscaSituacao;
        busca.close();
        busca.bind("SEQUENCIAL_PEDIDO", c.pedido).open();
        EXPECT_EQ(busca.field("SITUACAO_PED").asString(), c.detalhe) << c.pedido;
        EXPECT_EQ(busca.field("CONDICAO_PEDIDO").asString(), c.condicao) << c.pedido;
        EXPECT_EQ(busca.field("SITUACAO_PEDIDO").asString(), c.situacaoPedido) << c.pedido;
        EXPECT_NEAR(busca.field("VALOR_TOTAL").asFloat(), c.valor, 0.001) << c.pedido;
    }
    // The row's look-ups and the window's totals.
    ASSERT_TRUE(naLinha(8601));
    EXPECT_EQ(linhas().field("NOME_CLIENTE").asString(), "MERCADO CENTRAL");
    EXPECT_EQ(linhas().field("CODIGO_ENTIDADE_CLIENTE").asInteger(), 8661);
    EXPECT_EQ(linhas().field("CODIGO_ENTIDADE_REPRESENTANTE").asInteger(), 8651);
    EXPECT_EQ(linhas().field("DESCRICAO_SITUACAO_SINTEGRA").asString(), "HABILITADO");
    EXPECT_EQ(linhas().field("DESCRICAO_TABELA_PRECO").asString(), "TABELA 86");
    EXPECT_EQ(linhas().field("REGIAO_VENDA").asString(), "NORTE 86");
    EXPECT_EQ(linhas().field("SEQUENCIAL_SETOR_VENDA").asInteger(), 861);
    EXPECT_EQ(linhas().field("PEDIDO_MINIMO").asFloat(), 100);
    EXPECT_EQ(linhas().field("ESPCOB_CLIENTE").asInteger(), 1);
    EXPECT_EQ(linhas().field("TIPO_PESSOA").asString(), "Jurídica");
    EXPECT_EQ(linhas().field("DESCR_VALOR_MIN_PARCELA").asString(), "Não há");
    EXPECT_EQ(linhas().field("VALOR_TOTAL_GERAL").asFloat(), 3000);
    EXPECT_EQ(linhas().field("TOTAL_PEDIDO").asInteger(), 11);
    ASSERT_TRUE(naLinha(8607));
    EXPECT_EQ(linhas().field("SITUACAO_NF").asString(), "Autorizada");
    EXPECT_EQ(linhas().field("NOTA_SAIDA").asInteger(), 1);
    // The footer: the label, the count and the sums over the rows shown.
    platform::DBGrid& grade = *lista().grd_Pedido;
    EXPECT_EQ(grade.footerText(grade.columnOfField("NUMERO_PEDIDO")), "Quantidade->");
    EXPECT_EQ(grade.footerText(grade.columnOfField("SITUACAO_PED")), "11 Pedidos");
    EXPECT_EQ(grade.footerText(grade.columnOfField("VALOR_TOTAL_GRID")), "3.000,00");
    EXPECT_EQ(grade.footerText(grade.columnOfField("PESO")), "157,000");
}

TEST_F(Pedidos, TheItemLevelHoldsTheItemsOfTheListedOrdersUnderEachOrder)
{
    pesquisaJaneiro();
    platform::Query& itens = *lista().Q_ItemPedido;
    ASSERT_TRUE(itens.active());
    EXPECT_EQ(itens.recordCount(), 14) << "the items of the 11 orders listed";
    EXPECT_EQ(valor("SELECT count(*) FROM tulva.clausula_in WHERE chave = 2").toInt(), 11);
    platform::DBGrid& grade = *lista().grd_Pedido;
    ASSERT_TRUE(naLinha(8601));
    const int linha = linhas().recNo() - 1;
    const QList<int> doPedido = grade.detailRows(linha);
    ASSERT_EQ(doPedido.size(), 2);
    EXPECT_EQ(itens.valueAt(doPedido[0], itens.field("CODIGO_PRODUTO")).toInt(), 8601);
    EXPECT_EQ(itens.valueAt(doPedido[0], itens.field("UNIDADE")).toString(), "Und");
    EXPECT_NEAR(itens.valueAt(doPedido[0], itens.field("VALOR_TOTAL")).toDouble(), 750, 0.001);
    EXPECT_NEAR(itens.valueAt(doPedido[0], itens.field("PESO_PREVISTO")).toDouble(), 25, 0.001);
    EXPECT_EQ(itens.valueAt(doPedido[1], itens.field("UNIDADE")).toString(), "Peso");
    EXPECT_NEAR(itens.valueAt(doPedido[1], itens.field("VALOR_TOTAL")).toDouble(), 300, 0.001);
    // The rows grow to hold their items once expanded, one or all.
    EXPECT_FALSE(grade.isExpanded(linha));
    const int altura = grade.rowHeight(linha);
    grade.setExpanded(linha, true);
    EXPECT_TRUE(grade.isExpanded(linha));
    EXPECT_GT(grade.rowHeight(linha), altura * 3);
    lista().btnExpandir->click();
    for (int r = 0; r < linhas().recordCount(); ++r) EXPECT_TRUE(grade.isExpanded(r)) << r;
    // As wide as the grid's whole columns (up to its limit): no column cut at its edge.
    // The window's margins around the grid are added to the grid's own hint, taken once its
    // scroll bar shows.
    lista().resize(lista().width(), 900);
    QCoreApplication::processEvents();
    lista().resize(grade.sizeHint().width() + lista().width() - grade.width(), 900);
    QCoreApplication::processEvents();
    for (int c = 0; c < grade.model()->columnCount(); ++c) {
        const int x = grade.columnViewportPosition(c);
        if (grade.isColumnHidden(c) || x >= grade.viewport()->width()) continue;
        EXPECT_LE(x + grade.columnWidth(c), grade.viewport()->width()) << c;
    }
    test::SalvaRetrato(lista(), "lista-pedidos.png");
    lista().btnRetrair->click();
    EXPECT_FALSE(grade.isExpanded(linha));
    EXPECT_EQ(grade.rowHeight(linha), altura);
    // A search that finds nothing closes the item level.
    campo(orders::CampoNumeroPedido, "=", "1");
    lista().Pesquisa();
    EXPECT_TRUE(pedidos().isEmpty());
    EXPECT_FALSE(itens.active());
}

TEST_F(Pedidos, MarksWalkOnlyTheRowsTheGridShowsAndNeverReachTheOrders)
{
    pesquisaJaneiro();
    const QString antes = valor("SELECT md5(string_agg(p::text, ',' ORDER BY sequencial_pedido)) FROM tulva_ven.pedido p").toString();
    // The grid filtered by the user: the open orders alone.
    linhas().setFilter("SITUACAO = 'A'");
    linhas().setFiltered(true);
    ASSERT_TRUE(naLinha(8603));
    const int abertos = linhas().recordCount();
    lista().btnSelecionarTodos->click();
    EXPECT_EQ(lista().QuantidadeSelecionados(), abertos);
    EXPECT_FALSE(lista().vSelecao);
    EXPECT_EQ(linhas().field("SEQUENCIAL_PEDIDO").asInteger(), 8603) << "back on its row";
    linhas().setFiltered(false);
    int marcados = 0;
    for (int r = 0; r < linhas().recordCount(); ++r) {
        const bool marca = linhas().valueAt(r, linhas().field("SELECIONA")).toInt() == 1;
        EXPECT_EQ(marca, linhas().valueAt(r, linhas().field("SITUACAO")).toString() == "A") << r;
        marcados += marca;
    }
    EXPECT_EQ(marcados, abertos);
    lista().btnInverterSelecao->click();
    EXPECT_EQ(lista().QuantidadeSelecionados(), linhas().recordCount() - abertos);
    lista().btnDesmarcarTodos->click();
    EXPECT_EQ(lista().QuantidadeSelecionados(), 0);
    // A click in the "Imprime" column marks the row; nothing of the order is pending or written.
    platform::DBGrid& grade = *lista().grd_Pedido;
    const QModelIndex celula = grade.model()->index(2, grade.columnOfField("SELECIONA"));
    ASSERT_TRUE(grade.model()->setData(celula, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(lista().QuantidadeSelecionados(), 1);
    EXPECT_EQ(linhas().state(), platform::DatasetState::Browse);
    EXPECT_FALSE(linhas().updatesPending());
    EXPECT_FALSE(lista().vSelecao);
    EXPECT_EQ(valor("SELECT md5(string_agg(p::text, ',' ORDER BY sequencial_pedido)) FROM tulva_ven.pedido p").toString(), antes);
}

TEST_F(Pedidos, TheGridIsExportedToASpreadsheet)
{
    pesquisaJaneiro();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("pedidos.xlsx");
    ui.saveAs(arquivo);
    lista().btnExportarExcel->click();
    EXPECT_EQ(ultima(), "Exportação do grid concluída.");
    QByteArray folha, textos;
    for (const auto& e : platform::ReadZip(arquivo)) {
        if (e.name == "xl/worksheets/sheet1.xml") folha = e.content;
        if (e.name == "xl/sharedStrings.xml") textos = e.content;
    }
    EXPECT_TRUE(textos.contains("Número")) << "the column titles";
    EXPECT_TRUE(textos.contains("MERCADO CENTRAL"));
    EXPECT_TRUE(folha.contains("<v>8601</v>")) << "the order numbers as numbers";
}

TEST_F(Pedidos, TheSituationBoxesAreStoredAsTheUsersPreferenceAndComeBack)
{
    lista().chkSituacao[5]->click(); // Cancelado off
    EXPECT_FALSE(lista().chkTodas->isChecked());
    ui.answer(QMessageBox::Yes);
    lista().btnSalvarPreferencias->click();
    EXPECT_EQ(ui.texts().last(), "Deseja salvar as personalização de filtros da tela?");
    lista_.reset();
    EXPECT_FALSE(lista().chkSituacao[5]->isChecked()) << "read back when the list shows";
    EXPECT_TRUE(lista().chkSituacao[0]->isChecked());
    // A No stores nothing.
    lista().chkSituacao[5]->click();
    ui.answer(QMessageBox::No);
    lista().btnSalvarPreferencias->click();
    lista_.reset();
    EXPECT_FALSE(lista().chkSituacao[5]->isChecked());
}

// The rights are the login's own row: a "_" of a login is a letter, so VENDEDOR_86 never reads
// the rights of VENDEDORX86 (whose row comes first).
TEST_F(Pedidos, TheUsersRightsAreReadForHisLoginNotForAPattern)
{
    platform::Query& permissao = *lista().Q_VerificaPermissao;
    permissao.close();
    permissao.bind("USUARIO", "VENDEDOR_86").open();
    ASSERT_EQ(permissao.recordCount(), 1);
    EXPECT_EQ(permissao.field("ALTERAR_PEDIDOS").asInteger(), 0);
    EXPECT_EQ(permissao.field("VISUALIZA_PEDIDOS_USUARIO").asInteger(), 1);
    permissao.close();
    permissao.bind("USUARIO", "vendedor_86 ").open();
    EXPECT_EQ(permissao.field("ALTERAR_PEDIDOS").asInteger(), 0) << "the case and blanks of the login do not count";
    permissao.close();
    permissao.bind("USUARIO", "VENDEDOR%").open();
    EXPECT_TRUE(permissao.isEmpty());
}

TEST_F(Pedidos, ChangingAnExpeditedOrApprovedOrderNeedsItsRight)
{
    pesquisaJaneiro();
    // Order 8614 is on a romaneio: an expedited order.
    executa("UPDATE tulva_rh.funcionario SET alterar_pedidos = 0 WHERE codigo_funcionario = 8601");
    ASSERT_TRUE(naLinha(8614));
    lista().B_AlteraClick();
    EXPECT_EQ(ultima(), "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!");
    EXPECT_FALSE(lista().B_Altera->isEnabled());
    EXPECT_EQ(ui.modalRuns(), 0);
    // An approved order of a category that needs approval.
    executa("UPDATE tulva_ven.pedido SET sequencial_categoria_pedido = 862 WHERE sequencial_pedido = 8603");
    executa("UPDATE tulva_rh.funcionario SET alterar_pedidos = 1, altera_pedido_aprovado = 0 WHERE codigo_funcionario = 8601");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8603));
    EXPECT_EQ(linhas().field("CATG_NECESSITA_APROVACAO").asString(), "S");
    lista().B_AlteraClick();
    EXPECT_EQ(ultima(), "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!");
    EXPECT_EQ(ui.modalRuns(), 0);
    // With the right the detail opens; the list is searched again on the order.
    executa("UPDATE tulva_rh.funcionario SET altera_pedido_aprovado = 1 WHERE codigo_funcionario = 8601");
    ASSERT_TRUE(naLinha(8603));
    lista().B_AlteraClick();
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_EQ(linhas().field("SEQUENCIAL_PEDIDO").asInteger(), 8603);
    EXPECT_TRUE(lista().Log.startsWith("(Alteração): Pedido: 8603 - Usuário: ")) << lista().Log.toStdString();
    // An order under a contract may not be changed from its row.
    executa("UPDATE tulva_ven.pedido SET id_contrato = 1 WHERE sequencial_pedido = 8602");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8602));
    EXPECT_FALSE(lista().B_Altera->isEnabled());
    ASSERT_TRUE(naLinha(8601));
    EXPECT_TRUE(lista().B_Altera->isEnabled());
}

TEST_F(Pedidos, TheOrderNumberWithEnterOpensTheOneOrderFound)
{
    lista().ComboCampo->setCurrentIndex(orders::CampoNumeroPedido);
    lista().ComboCampoChange();
    lista().Word_Search->setText("8601");
    int aberto = 0;
    ui.onModal([&](QDialog& d) {
        aberto = qobject_cast<orders::TF_DigitacaoPedidoDetalhe*>(&d)->MainTable->field("SEQUENCIAL_PEDIDO").asInteger();
        return int(QDialog::Rejected);
    });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(lista().Word_Search, &enter);
    EXPECT_EQ(aberto, 8601);
    EXPECT_EQ(pedidos(), (QList<int>{8601}));
    EXPECT_FALSE(lista().ChamadaTelaDetalhe);
}

} // namespace

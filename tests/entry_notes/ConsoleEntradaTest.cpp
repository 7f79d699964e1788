// The entry-note console headless on real PostgreSQL: the default view and each situation box,
// the restricted categories and the permitted companies, the derived columns and the latest
// manifest event, the destined documents with their CT-e values and row colours, the Multi CT-e
// tab by parameter, the setting that disables the console, the supply-entry mark, the tabs and
// the marks.
#include "ConsoleEntradaSupport.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "platform/DBControls.h"
#include "platform/Field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace tulva;
using tulva::entry_notes::list::TF_Nota_Entrada_Novo;

namespace {

using test::ConsoleEntrada;

// Reads the colour the grid's own model hands out for painting, taking column 1 to stand for the
// whole row. A row with no foreground set gives an invalid QColor, which matches none of the
// colours the tests expect.
QColor CorDoTexto(platform::DBGrid& grade, int linha)
{
    return grade.model()->index(linha, 1).data(Qt::ForegroundRole).value<QColor>();
}

TEST_F(ConsoleEntrada, TheDefaultViewListsTheOpenKindsOfTheLastSixtyDaysOfTheSessionsCompany)
{
    test::ScriptedUi ui;
    auto c = Abre();
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Notas Entrada"));
    EXPECT_EQ(c->pgPrincipal->currentWidget(), c->tsNotasEntrada);
    EXPECT_EQ(c->Combo_Empresa->keyValue().toInt(), 81);
    // The period is counted from the day of the run, so both expected dates are computed here and
    // never written out.
    EXPECT_EQ(c->DataFinalEd->date(), QDate::currentDate());
    EXPECT_EQ(c->DataInicialEd->date(), QDate::currentDate().addDays(-60));
    EXPECT_EQ(c->ComboCampo->currentText(), QStringLiteral("Documento"));
    EXPECT_EQ(c->ComboOperador->currentText(), QStringLiteral("="));
    // Open, divergent, warned, awaiting analysis and analysed; the cancelled, denied and closed
    // notes wait for their boxes, the one of 90 days ago for its period, 8013 for its users, the
    // customer return 8018 and the other companies' notes are never here.
    EXPECT_EQ(Notas(*c), (QSet<int>{8001, 8002, 8003, 8004, 8008, 8009, 8010, 8012, 8016, 8017, 8020}));
    // A clean opening raises no box at all. On failure the texts collected by the scripted
    // interface are printed, which shows what the console complained about.
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();

    // The captions and colours are the database's; the rows take their box's colour.
    EXPECT_EQ(c->CkbDivergentes->text(), QStringLiteral("* Divergentes"));
    EXPECT_EQ(c->CkbDivergentes->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(c->CkbFechadas->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    platform::Query& q = c->Q_Nota_Entrada();
    // Linha turns a note's number into its present row, so the colours do not hang on the order of
    // the list. 8003 is divergent and takes the red that CkbDivergentes showed above, 8004 is a
    // warned note, and 8001 is open and stays black.
    EXPECT_EQ(CorDoTexto(*c->grd_NotasEntrada, Linha(q, "SEQUENCIAL_NOTA_ENTRADA", 8003)), QColor(255, 0, 0));
    EXPECT_EQ(CorDoTexto(*c->grd_NotasEntrada, Linha(q, "SEQUENCIAL_NOTA_ENTRADA", 8004)), QColor(128, 128, 0));
    EXPECT_EQ(CorDoTexto(*c->grd_NotasEntrada, Linha(q, "SEQUENCIAL_NOTA_ENTRADA", 8001)), QColor(0, 0, 0));
    // The company's analysis console shows its two boxes.
    EXPECT_TRUE(c->ChkAgAnalise->isVisible());
    EXPECT_TRUE(c->ChkAnalisado->isVisible());
    EXPECT_TRUE(c->pgPrincipal->isTabVisible(c->pgPrincipal->indexOf(c->tsMultiCte)));
    EXPECT_EQ(c->utiliza_nfe, 1);
    EXPECT_EQ(c->tipo_ambiente, 2);
    EXPECT_EQ(c->vFluxoEntrada, QStringLiteral("EN"));
    // Without the detail window the record commands wait, and say why.
    EXPECT_FALSE(c->B_Novo->isEnabled());
    EXPECT_FALSE(c->B_Altera->isEnabled());
    EXPECT_FALSE(c->B_Novo->toolTip().isEmpty());
    // The document manager opens from the console itself.
    EXPECT_TRUE(c->BtneDoc->isEnabled());
    EXPECT_TRUE(c->b_Exporta_Xml->isEnabled());
    LarguraDaGrade(*c, *c->grd_NotasEntrada, 640);
    test::SalvaRetrato(*c, "console-notas-entrada.png");
}

TEST_F(ConsoleEntrada, EachSituationBoxListsItsNotesAndReleasedDivergencesCountAsOpenAndClosed)
{
    test::ScriptedUi ui;
    auto c = Abre();
    // All eight boxes are gathered here because each case below must state every one of them. A
    // box left over from the default view would add its notes to the result.
    QCheckBox* caixas[] = {c->CkbAbertas,    c->CkbAdvertencia, c->CkbDivergentes, c->CkbCanceladas,
                           c->CkbDenegadas,  c->CkbFechadas,    c->ChkAgAnalise,   c->ChkAnalisado};
    // 8010 is the released divergence and stands under both CkbAbertas and CkbFechadas, so the
    // sets of the boxes overlap and their sizes cannot be added up to count the notes. 8003, a
    // divergence not released, appears under CkbDivergentes alone.
    const std::pair<QCheckBox*, QSet<int>> casos[] = {
        {c->CkbAbertas, {8001, 8002, 8010, 8012, 8016, 8017, 8020}},
        {c->CkbAdvertencia, {8004}},
        {c->CkbDivergentes, {8003}},
        {c->CkbCanceladas, {8005}},
        {c->CkbDenegadas, {8006}},
        {c->CkbFechadas, {8007, 8010}},
        {c->ChkAgAnalise, {8008}},
        {c->ChkAnalisado, {8009}},
    };
    for (const auto& [caixa, notas] : casos) {
        // Exactly one box is on in each pass, whatever the pass before left. The search is then
        // called by hand, and the result must be exactly the set of the case, neither more nor
        // fewer notes.
        for (QCheckBox* outra : caixas) outra->setChecked(outra == caixa);
        c->btnLocalizaClick();
        EXPECT_EQ(Notas(*c), notas) << caixa->objectName().toStdString();
    }
    // The loop ended with ChkAnalisado checked, so the closed notes have to be listed again before
    // their descriptions can be read.
    for (QCheckBox* outra : caixas) outra->setChecked(outra == c->CkbFechadas);
    c->btnLocalizaClick();
    platform::Query& q = c->Q_Nota_Entrada();
    // 8010 came in as a released divergence, yet under this box it is described like 8007, which
    // is closed in the plain way.
    EXPECT_EQ(Valor(q, "SEQUENCIAL_NOTA_ENTRADA", 8010, "DESCRICAO_SITUACAO").toString(), QStringLiteral("FECHADA"));
    EXPECT_EQ(Valor(q, "SEQUENCIAL_NOTA_ENTRADA", 8007, "DESCRICAO_SITUACAO").toString(), QStringLiteral("FECHADA"));
    // With no box checked the search gives an empty list. It neither falls back to all situations
    // nor tells the user to pick one.
    for (QCheckBox* caixa : caixas) caixa->setChecked(false);
    c->btnLocalizaClick();
    EXPECT_TRUE(Notas(*c).isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ConsoleEntrada, EachNoteCarriesItsDerivedColumnsAndLatestManifestEvent)
{
    test::ScriptedUi ui;
    auto c = Abre();
    platform::Query& q = c->Q_Nota_Entrada();
    // Binds the query and its key column, so each check below names only a note and a field. The
    // value is found by the note's number and does not depend on where the note stands in the
    // list.
    const auto v = [&q](int nota, const char* campo) { return ConsoleEntrada::Valor(q, "SEQUENCIAL_NOTA_ENTRADA", nota, campo); };
    EXPECT_EQ(v(8001, "TRANSFERENCIA").toInt(), 2);
    EXPECT_EQ(v(8002, "TRANSFERENCIA").toInt(), 0);
    EXPECT_EQ(v(8001, "NOME_CLIENTE_FORNECEDOR").toString(), QStringLiteral("Insumos Pantanal Ltda"));
    // One set of columns serves two kinds of party: 8001 shows supplier 4081, while 8020 shows
    // 981, which is a customer. A change to how one of them is looked up has to keep the other
    // filled.
    EXPECT_EQ(v(8001, "CODIGO_CLIENTE_FORNECEDOR").toInt(), 4081);
    EXPECT_EQ(v(8001, "UF_CLIENTE_FORNECEDOR").toString(), QStringLiteral("MS"));
    EXPECT_EQ(v(8020, "CODIGO_CLIENTE_FORNECEDOR").toInt(), 981);
    EXPECT_EQ(v(8020, "NOME_CLIENTE_FORNECEDOR").toString(), QStringLiteral("Mercado Bom Preço Ltda"));
    EXPECT_EQ(v(8001, "CODIGO_MODELO_DOCUMENTO").toString(), QStringLiteral("55"));
    EXPECT_EQ(v(8016, "CODIGO_MODELO_DOCUMENTO").toString(), QStringLiteral("57"));
    EXPECT_EQ(v(8001, "IMPORTADA_D").toString(), QStringLiteral("Sim"));
    EXPECT_EQ(v(8003, "IMPORTADA_D").toString(), QStringLiteral("Não"));
    EXPECT_EQ(v(8016, "MULTICTE").toString(), QStringLiteral("Sim"));
    EXPECT_EQ(v(8001, "MULTICTE").toString(), QStringLiteral("Não"));
    EXPECT_EQ(v(8001, "RAZAO_SOCIAL_EMPRESA").toString(), QStringLiteral("Frigorífico Entrada Ltda"));
    EXPECT_EQ(v(8001, "CODIGO_PAIS").toInt(), 55);
    // These totals are compared exactly, without a tolerance. 250 and 500 have an exact binary
    // form, which a total with cents generally would not have.
    EXPECT_EQ(v(8001, "VALOR_TOTAL").toDouble(), 250.0);
    EXPECT_EQ(v(8002, "VALOR_TOTAL").toDouble(), 500.0);
    // A note the company issued shows its document's situation, mode and maker; the others the
    // note's own situation. The creation time shows its minutes.
    EXPECT_EQ(v(8020, "DESC_SITUACAO").toString(), QStringLiteral("Autorizada"));
    EXPECT_EQ(v(8020, "DESC_FORMA_EMISSAO").toString(), QStringLiteral("Normal"));
    EXPECT_EQ(v(8020, "CRIACAO").toString(), QStringLiteral("OPERADOR 05/12/2026 14:37"));
    EXPECT_EQ(v(8003, "DESC_SITUACAO").toString(), QStringLiteral("DIVERGÊNCIAS"));
    EXPECT_TRUE(v(8003, "DESC_FORMA_EMISSAO").toString().isEmpty());
    // The latest event of each key, whatever came before it.
    EXPECT_EQ(v(8001, "ULTIMO_EVENTO").toString(), QStringLiteral("Confirmação da Operação"));
    EXPECT_EQ(v(8001, "MDE").toString(), QStringLiteral("Sim/Confirmado"));
    EXPECT_EQ(v(8002, "ULTIMO_EVENTO").toString(), QStringLiteral("Ciência da Operação"));
    EXPECT_TRUE(v(8002, "MDE").toString().isEmpty());
    EXPECT_TRUE(v(8003, "ULTIMO_EVENTO").toString().isEmpty());
    EXPECT_EQ(v(8001, "SITUACAO_MDE").toString(), QStringLiteral("AUTORIZADA"));
    // The money columns in the list's format.
    EXPECT_EQ(q.field(QStringLiteral("VALOR_TOTAL")).displayFormat, QStringLiteral("###,###,##0.00"));
    EXPECT_EQ(q.field(QStringLiteral("PESO_BRUTO")).displayFormat, QStringLiteral(",0.00"));

    // The history button: on the focused row, when imported or confirmed.
    platform::DBGrid& grade = *c->grd_NotasEntrada;
    // The column is looked up by its field, so the check survives a change in the order of the
    // grid's columns.
    const int coluna = grade.columnOfField(QStringLiteral("ULTIMO_EVENTO"));
    for (const auto& [nota, botao] : {std::pair{8001, true}, std::pair{8002, true}, std::pair{8003, false}}) {
        // The query's current row is what the grid treats as focused, so locate has to come before
        // hasButton is asked. Without it even 8001, whose manifest is confirmed, would show no
        // button.
        ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota));
        const QModelIndex celula = grade.model()->index(Linha(q, "SEQUENCIAL_NOTA_ENTRADA", nota), coluna);
        EXPECT_EQ(grade.gridModel()->hasButton(celula), botao) << nota;
    }
    // The row of 8001 had a button while it was current. Moving the query to 8003 must take that
    // button away, although nothing in note 8001 itself has changed.
    const int outra = Linha(q, "SEQUENCIAL_NOTA_ENTRADA", 8001);
    ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 8003));
    EXPECT_FALSE(grade.gridModel()->hasButton(grade.model()->index(outra, coluna))) << "only the focused row";
}

TEST_F(ConsoleEntrada, ARestrictedCategoryShowsItsNotesToItsUsersOnly)
{
    test::ScriptedUi ui;
    auto c = Abre();
    EXPECT_TRUE(Notas(*c).contains(8012));
    EXPECT_FALSE(Notas(*c).contains(8013));
    // 8013 belongs to category 8104, which does not list the session's user yet. Adding the user
    // is enough: the permission is read by each search, so the console already open shows the note
    // without being opened again.
    banco().execute(QStringLiteral("INSERT INTO tulva_mat.categoria_entrada_usuario VALUES (8104, tulva.usuario_banco())"));
    c->btnLocalizaClick();
    EXPECT_TRUE(Notas(*c).contains(8013));
    // Takes the added user out again, so that later tests find the category closed to the session
    // as before. The row of DIRETOR is spared by the condition.
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.categoria_entrada_usuario WHERE sequencial_categoria_entrada = 8104 AND username <> 'DIRETOR'"));
    // A category whose flag is Null hides its notes.
    banco().execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET utiliza_permissao_usuario = NULL WHERE numero = 8103"));
    c->btnLocalizaClick();
    EXPECT_FALSE(Notas(*c).contains(8012));
    banco().execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET utiliza_permissao_usuario = 1 WHERE numero = 8103"));
}

TEST_F(ConsoleEntrada, TodasListsEveryPermittedCompanyOnTheNotesTabAndIsRefusedOnTheOthers)
{
    test::ScriptedUi ui;
    auto c = Abre();
    // The captions are collected so that two kinds of check can be made. Contains on the list asks
    // for an entry with exactly that caption, while contains on the joined text also finds a name
    // inside a longer caption, which suits the proof that company 83 is absent.
    QStringList empresas;
    for (int i = 0; i < c->Combo_Empresa->count(); ++i) empresas << c->Combo_Empresa->itemText(i);
    EXPECT_TRUE(empresas.contains(QStringLiteral("<Todas>"))) << empresas.join("|").toStdString();
    EXPECT_FALSE(empresas.join("|").contains(QStringLiteral("Outra Empresa"))) << "company 83 is not permitted";
    c->Combo_Empresa->setCurrentIndex(c->Combo_Empresa->findText(QStringLiteral("<Todas>")));
    c->btnLocalizaClick();
    // 8014 comes in from company 82, 8001 stays from company 81, and 8015 of company 83 stays out.
    // The entry therefore means the permitted companies and not every company in the table.
    EXPECT_TRUE(Notas(*c).contains(8014)) << "company 82";
    EXPECT_TRUE(Notas(*c).contains(8001));
    EXPECT_FALSE(Notas(*c).contains(8015)) << "company 83";

    // On the destined documents' tab "<Todas>" is refused and the company goes back.
    const QSignalBlocker semBusca(c->pgPrincipal);
    c->pgPrincipal->setCurrentWidget(c->tsImportacaoXML);
    c->btnLocalizaClick();
    // Stops the test when the count is wrong, because the next lines read entry 0 of the list and
    // would index an empty list.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("Empresa não foi selecionada."));
    EXPECT_EQ(ui.messages()[0].title(), QStringLiteral("Informação"));
    // The refusal puts the session's company back in the box and leaves the query closed. The user
    // is not left with a choice this tab cannot use, nor with a list of some other company.
    EXPECT_EQ(c->Combo_Empresa->keyValue().toInt(), 81);
    EXPECT_FALSE(c->Q_ImportaXML->active());
}

TEST_F(ConsoleEntrada, TheDestinedDocumentsShowTheirManifestStateAndACteValueOnlyFromAWellFormedDocument)
{
    test::ScriptedUi ui;
    auto c = Abre();
    // The period must be set before the tab changes, because entering the tab runs the search at
    // once with the dates then in the boxes.
    PeriodoDosDocumentos(*c);
    c->pgPrincipal->setCurrentWidget(c->tsImportacaoXML);
    platform::Query& q = *c->Q_ImportaXML;
    ASSERT_TRUE(q.active());
    // The documents no note holds (7112 and 7113 are 8001's and 8016's), newest first.
    EXPECT_EQ(Chaves(q, "ID_MDECONSULTARETORNO"), (QSet<int>{7101, 7102, 7103, 7104, 7105, 7106, 7107, 7108, 7109, 7110, 7111}));
    // Puts the query on its first row, which must be the newest document. The set compared above
    // says nothing about order, so the sorting is proved only here.
    q.first();
    EXPECT_EQ(q.field(QStringLiteral("ID_MDECONSULTARETORNO")).asInteger(), 7111);
    const auto v = [&q](int id, const char* campo) { return ConsoleEntrada::Valor(q, "ID_MDECONSULTARETORNO", id, campo); };
    // A CT-e without a total: the value of its stored XML; a document cut short, or none, gives none
    // and fails nothing.
    EXPECT_EQ(v(7108, "VALORTOTAL").toDouble(), 1850.0);
    EXPECT_TRUE(v(7109, "VALORTOTAL").isNull());
    EXPECT_TRUE(v(7110, "VALORTOTAL").isNull());
    EXPECT_EQ(v(7101, "VALORTOTAL").toDouble(), 410.0);
    // The issuer's name: stored, else the supplier's, else unknown; the code of the supplier, else
    // the customer of the CNPJ.
    EXPECT_EQ(v(7102, "NOMEEMITENTE").toString(), QStringLiteral("Insumos Pantanal Ltda"));
    EXPECT_EQ(v(7111, "NOMEEMITENTE").toString(), QStringLiteral("<NÃO IDENTIFICADO>"));
    EXPECT_EQ(v(7111, "CODIGO_CLIENTE_FORNECEDOR").toInt(), 981);
    EXPECT_EQ(v(7102, "CODIGO_CLIENTE_FORNECEDOR").toInt(), 4081);
    // The column has three answers: 7101 has no manifest, 7102 has one that is not a confirmation,
    // and 7103 is confirmed. The colours checked further down tell the same three documents apart.
    EXPECT_EQ(v(7101, "MDE").toString(), QStringLiteral("Não"));
    EXPECT_EQ(v(7103, "MDE").toString(), QStringLiteral("Sim/Confirmado"));
    EXPECT_EQ(v(7102, "MDE").toString(), QStringLiteral("Sim"));
    EXPECT_EQ(v(7111, "MDEDESCRICAO").toString(), QStringLiteral("Desacordo"));
    EXPECT_EQ(v(7108, "MULTICTE").toString(), QStringLiteral("Sim"));
    EXPECT_EQ(v(7101, "XML").toString(), QStringLiteral("Não"));
    EXPECT_EQ(v(7105, "XML").toString(), QStringLiteral("Sim"));

    // Each row in its legend's colour, a document not in force struck out.
    platform::DBGrid& grade = *c->grd_ImportacaoXml;
    // Goes from a document's id to its row and from there to the colour of its text, since the
    // list is sorted by date and the ids give no row numbers.
    const auto cor = [&](int id) { return CorDoTexto(grade, Linha(q, "ID_MDECONSULTARETORNO", id)); };
    EXPECT_EQ(cor(7101), QColor(Qt::red));
    EXPECT_EQ(cor(7102), QColor(Qt::magenta));
    EXPECT_EQ(cor(7103), QColor(0, 128, 0));
    EXPECT_EQ(cor(7104), QColor(Qt::black));
    EXPECT_EQ(cor(7105), QColor(Qt::blue));
    // The red of 7101 is shared by 7107. An acknowledgement alone does not take a document out of
    // that colour while its confirmation is pending.
    EXPECT_EQ(cor(7107), QColor(Qt::red)) << "acknowledged, its confirmation pending";
    // The strike-out travels in the font role of the cell, apart from the colour role. A document
    // not in force can therefore be struck out and still be coloured by its legend.
    const QFont riscada = grade.model()->index(Linha(q, "ID_MDECONSULTARETORNO", 7106), 1).data(Qt::FontRole).value<QFont>();
    EXPECT_TRUE(riscada.strikeOut());
    const int mde = grade.columnOfField(QStringLiteral("MDEDESCRICAO"));
    EXPECT_TRUE(grade.gridModel()->hasButton(grade.model()->index(Linha(q, "ID_MDECONSULTARETORNO", 7102), mde)));
    // 7101 has no manifest, so there is nothing for the button to open. 7102 has one and offers
    // it.
    EXPECT_FALSE(grade.gridModel()->hasButton(grade.model()->index(Linha(q, "ID_MDECONSULTARETORNO", 7101), mde)));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
    // The picture at the window's natural size: whole columns, nothing cut.
    c->resize(c->sizeHint().width(), 640);
    test::SalvaRetrato(*c, "console-importacao-xml.png");
}

TEST_F(ConsoleEntrada, TheListOfTheSystemsOwnStatementFailsOnACutShortCteWhereOursReadsNoValue)
{
    // The value read by xpath from every stored document, as first designed: the cut-short XML of
    // 7109 makes the server refuse the whole statement.
    EXPECT_THROW(banco().exec(QStringLiteral(R"(
        SELECT (xpath('/c:cteProc/c:CTe/c:infCte/c:vPrest/c:vTPrest/text()', XMLPARSE(DOCUMENT x.arquivo_xml),
                      ARRAY[ARRAY['c', 'http://www.portalfiscal.inf.br/cte']]))[1]
          FROM tulva_fis.mde_xmlnfe x WHERE x.chave IN (SELECT chave FROM tulva_fis.mde_consultaretorno WHERE tipo_consulta = 'CTE'))")),
                 std::exception);
}

TEST_F(ConsoleEntrada, TheMultiCteTabFollowsTheCompanysParameterAndListsThePendingCte)
{
    test::ScriptedUi ui;
    {
        // This console lives in an inner block, so it is destroyed before the session's company
        // and permissions are changed for the second half of the test.
        auto c = Abre();
        ASSERT_TRUE(c->pgPrincipal->isTabVisible(c->pgPrincipal->indexOf(c->tsMultiCte)));
        PeriodoDosDocumentos(*c);
        c->pgPrincipal->setCurrentWidget(c->tsMultiCte);
        platform::Query& q = *c->Q_MultiCTE;
        EXPECT_EQ(Chaves(q, "ID_ITEM_MULTICTE"), (QSet<int>{9101, 9102, 9201})) << "9103 is finished";
        const auto v = [&q](int id, const char* campo) { return ConsoleEntrada::Valor(q, "ID_ITEM_MULTICTE", id, campo); };
        EXPECT_EQ(v(9101, "TIPO").toString(), QStringLiteral("MultiCTe"));
        EXPECT_EQ(v(9201, "TIPO").toString(), QStringLiteral("MultiCTe Complementar"));
        EXPECT_EQ(v(9101, "DESCRICAO_CTE_SITUACAO").toString(), QStringLiteral("Autorizada"));
        EXPECT_EQ(v(9201, "DESCRICAO_CTE_SITUACAO").toString(), QStringLiteral("Transmitida"));
        // 9102 is already tied to entry note 8016, whose document number is 2016. 9101 has no note
        // yet: its note columns are Null, but it must still be listed, since it is pending.
        EXPECT_EQ(v(9102, "DOCUMENTO_NOTA_ENTRADA").toInt(), 2016);
        EXPECT_EQ(v(9102, "SEQUENCIAL_NOTA_ENTRADA").toInt(), 8016);
        EXPECT_TRUE(v(9101, "SEQUENCIAL_NOTA_ENTRADA").isNull());
        EXPECT_EQ(v(9101, "VALORTOTAL").toDouble(), 1850.0);
        EXPECT_EQ(v(9101, "CODIGO_CLIENTE_FORNECEDOR").toInt(), 4082);
        EXPECT_EQ(v(9101, "CTE_LOG_ERROS").toString(), QStringLiteral("Categoria de entrada não informada"));
        // Only the notes tab offers the filter.
        EXPECT_FALSE(c->B_Filtro->isEnabled());
        // The filter button follows the current tab, so it has to come back as soon as the notes
        // tab does. The test then returns to the Multi CT-e tab, because the picture is to show
        // that one.
        c->pgPrincipal->setCurrentWidget(c->tsNotasEntrada);
        EXPECT_TRUE(c->B_Filtro->isEnabled());
        c->pgPrincipal->setCurrentWidget(c->tsMultiCte);
        // The picture at the window's natural size: whole columns, nothing cut.
        c->resize(c->sizeHint().width(), 640);
        test::SalvaRetrato(*c, "console-multi-cte.png");
    }
    // A company without parameters: no Multi CT-e, no NF-e, no entry flow, no analysis boxes.
    banco().execute(QStringLiteral("CALL tulva_pkg_tulva.set_empresa(82)"));
    // The permission for company 81 is moved out of the way and not deleted: 81 becomes 1081,
    // which the update further down can find and turn back. With 81 gone, 82 is the first company
    // the console lists.
    banco().execute(QStringLiteral("UPDATE tulva.empresas_permitidas SET codigo_empresa = codigo_empresa + 1000 "
                                   "WHERE codigo_empresa = 81 AND username = tulva.usuario_banco()"));
    auto c = Abre();
    // Restored as soon as the console is open, before any check that could fail. The console has
    // read its companies by then, so the checks below still see it standing on 82.
    banco().execute(QStringLiteral("UPDATE tulva.empresas_permitidas SET codigo_empresa = 81 WHERE codigo_empresa = 1081"));
    EXPECT_FALSE(c->pgPrincipal->isTabVisible(c->pgPrincipal->indexOf(c->tsMultiCte)));
    EXPECT_FALSE(c->ChkAgAnalise->isVisible()) << "the first company listed has no analysis console";
    EXPECT_FALSE(c->ChkAnalisado->isVisible());
    EXPECT_EQ(c->utiliza_nfe, 0);
    EXPECT_TRUE(c->vFluxoEntrada.isEmpty());
    // Company 82 has this one note in the default view. A note of 81 in the set would mean that
    // the console had kept the earlier company.
    EXPECT_EQ(Notas(*c), QSet<int>{8014});
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
}

TEST_F(ConsoleEntrada, ADisablingSettingClosesTheConsoleWithItsMessageAndNullOpensIt)
{
    {
        test::ScriptedUi ui;
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET ativa_nota_entrada_unificada = 0"));
        // A maker of the detail window is registered on purpose. Only then does the empty pointer
        // checked below prove that the disabled console declined to make the window; with no maker
        // registered it would be empty anyway.
        entry_notes::Fabricas().detalhe = [](entry_notes::ListaNotasEntrada& lista) { return new QDialog(lista.janelaLista()); };
        auto c = std::make_unique<TF_Nota_Entrada_Novo>();
        // The registry outlives the console, so the maker is taken out at once. A console opened
        // later would otherwise get a detail window and enabled record commands.
        entry_notes::Fabricas().detalhe = {};
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages()[0].text.startsWith(QStringLiteral("É necessário configurar o sistema para ativar a utilização da tela!")));
        EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Critical);
        EXPECT_FALSE(c->vAtivaCadNotaEntrada);
        EXPECT_TRUE(entry_notes::F_Nota_Entrada_Detalhe_Novo.isNull()) << "no detail window is made";
        c->show();
        EXPECT_FALSE(c->Q_Nota_Entrada().active()) << "the show does nothing of its own";
        // The macro keeps the event loop running while it waits, so a close that comes only after
        // show() has returned is still seen. Ten seconds is the limit, not the expected time.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isVisible(), 10000);
        // Read while the console still exists, so the 0 is not the work of its destructor: showing
        // a disabled console never set the mark.
        EXPECT_EQ(banco().scalar(QStringLiteral("SELECT tulva_mat_pkg_nota_entrada.get_nota_suprimento()")).toInt(), 0);
    }
    // Together with the 0 above this covers the three states of the setting: only 0 disables,
    // while Null counts as enabled just like 1. Each pass has its own scripted interface, so a
    // message of one pass cannot be blamed on the other.
    for (const QVariant& ativa : {QVariant(), QVariant(1)}) {
        test::ScriptedUi ui;
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET ativa_nota_entrada_unificada = :a"), {{QStringLiteral("a"), ativa}});
        auto c = Abre();
        EXPECT_TRUE(c->vAtivaCadNotaEntrada);
        EXPECT_TRUE(c->Q_Nota_Entrada().active());
        EXPECT_TRUE(ui.messages().isEmpty());
    }
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET ativa_nota_entrada_unificada = NULL"));
}

TEST_F(ConsoleEntrada, TheSupplyEntryMarkIsSetByTheShowAndClearedByTheDestructionCommittingNothingOfTheSession)
{
    test::ScriptedUi ui;
    // The mark belongs to the database session and not to the window. It can be read here because
    // the test and the console work over the same connection.
    const auto marca = [this] { return banco().scalar(QStringLiteral("SELECT tulva_mat_pkg_nota_entrada.get_nota_suprimento()")).toInt(); };
    EXPECT_EQ(marca(), 0);
    // The host's work in progress on the shared session stays the host's to commit or undo.
    banco().execute(QStringLiteral("BEGIN"));
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social) VALUES (8199, 'Pendente')"));
    {
        auto c = Abre();
        EXPECT_EQ(marca(), 1);
        // The detail window the slot made goes with the console.
        entry_notes::Fabricas().detalhe = [](entry_notes::ListaNotasEntrada& lista) { return new QDialog(lista.janelaLista()); };
        auto outro = std::make_unique<TF_Nota_Entrada_Novo>();
        entry_notes::Fabricas().detalhe = {};
        // A QPointer turns null by itself when its object is deleted. It is taken while the window
        // exists, so that after outro.reset() it shows whether the console really destroyed the
        // window it had made.
        QPointer<QDialog> detalhe = entry_notes::F_Nota_Entrada_Detalhe_Novo;
        EXPECT_FALSE(detalhe.isNull());
        // NO_Update is accepted as the other reason for a disabled button, so the check does not
        // fail where the record commands are held back for that and not for want of a detail
        // window.
        EXPECT_TRUE(outro->B_Altera->isEnabled() || outro->NO_Update) << "a detail window enables the record commands";
        outro.reset();
        EXPECT_TRUE(detalhe.isNull());
    }
    EXPECT_EQ(marca(), 0);
    banco().execute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.transportadora WHERE sequencial_transportadora = 8199")).toInt(), 0);
}

TEST_F(ConsoleEntrada, SwitchingToTheDestinedDocumentsSearchesOnlyWhileTheirListIsEmpty)
{
    test::ScriptedUi ui;
    auto c = Abre();
    PeriodoDosDocumentos(*c);
    c->pgPrincipal->setCurrentWidget(c->tsImportacaoXML);
    const int antes = c->Q_ImportaXML->recordCount();
    // A list with rows is what the rest of the test stands on. Were it empty, coming back to the
    // tab would search again and the next comparison would prove nothing.
    EXPECT_GT(antes, 0);
    c->redtResultado->setPlainText(QStringLiteral("log"));
    c->pgPrincipal->setCurrentWidget(c->tsNotasEntrada);
    // The document is moved to another company behind the console's back. From here on the row
    // count tells the two behaviours apart: it stays the same while the old list is kept and drops
    // by one as soon as a search runs.
    banco().execute(QStringLiteral("UPDATE tulva_fis.mde_consultaretorno SET codigo_empresa = 82 WHERE id_mdeconsultaretorno = 7101"));
    c->pgPrincipal->setCurrentWidget(c->tsImportacaoXML);
    EXPECT_EQ(c->Q_ImportaXML->recordCount(), antes) << "not searched again";
    EXPECT_EQ(c->redtResultado->toPlainText(), QStringLiteral("log"));
    // The argument says whether the call comes from a sender. Both calls search, but only the one
    // with a sender empties the result log, so a refresh made by the console itself does not wipe
    // what the user is reading.
    c->btnLocalizaClick(false);
    EXPECT_EQ(c->Q_ImportaXML->recordCount(), antes - 1);
    EXPECT_EQ(c->redtResultado->toPlainText(), QStringLiteral("log")) << "a search without a sender keeps the log";
    c->btnLocalizaClick(true);
    EXPECT_TRUE(c->redtResultado->toPlainText().isEmpty());
    banco().execute(QStringLiteral("UPDATE tulva_fis.mde_consultaretorno SET codigo_empresa = 81 WHERE id_mdeconsultaretorno = 7101"));
}

TEST_F(ConsoleEntrada, TheMarksOfTheDestinedDocumentsAreSetClearedAndTurnedOverInTheListAlone)
{
    test::ScriptedUi ui;
    auto c = Abre();
    PeriodoDosDocumentos(*c);
    c->pgPrincipal->setCurrentWidget(c->tsImportacaoXML);
    platform::Query& q = *c->Q_ImportaXML;
    // Starts on a chosen row, so that the check after marking all can tell whether the button
    // brought the query back from its walk through the rows.
    ASSERT_TRUE(q.locate(QStringLiteral("ID_MDECONSULTARETORNO"), 7104));
    // Reads the marks by row index and leaves the current row alone, so the position checked after
    // the click is the one the button left.
    const auto marcas = [&q] {
        QList<int> m;
        for (int i = 0; i < q.recordCount(); ++i) m << q.valueAt(i, q.field(QStringLiteral("check"))).toInt();
        return m;
    };
    c->b_SelecionarTodos->click();
    EXPECT_EQ(marcas(), QList<int>(q.recordCount(), 1));
    EXPECT_EQ(q.field(QStringLiteral("ID_MDECONSULTARETORNO")).asInteger(), 7104) << "back on the row it was on";
    c->b_DesmarcarTodos->click();
    EXPECT_EQ(marcas(), QList<int>(q.recordCount(), 0));
    // Any value but 1 turns into a mark.
    q.edit();
    // Sets up all three kinds of row for the inversion: one with 5, the next one with 1, and the
    // rest with the 0 left by clearing. The 5 and the zeros become 1 and only the 1 becomes 0, so
    // exactly one row ends unmarked.
    q.field(QStringLiteral("check")).setValue(5);
    q.post();
    q.next();
    q.edit();
    q.field(QStringLiteral("check")).setValue(1);
    q.post();
    c->b_InverterSelecao->click();
    const QList<int> invertidas = marcas();
    EXPECT_EQ(invertidas.count(0), 1);
    EXPECT_EQ(invertidas.count(1), q.recordCount() - 1);
    // Nothing of it reached the database.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.mde_consultaretorno")).toInt(), 13);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
}

TEST_F(ConsoleEntrada, TypingAKeyTurnsTheSituationsAndPeriodsOffAndClearingItTurnsThemOn)
{
    test::ScriptedUi ui;
    auto c = Abre();
    c->ComboCampo->setCurrentIndex(1);
    // A piece of a key is enough. The boxes go off with the first text typed and do not wait for a
    // full key.
    c->Word_Search->setText(QStringLiteral("5026"));
    // The type is spelled out because the list mixes check boxes and date fields, from which the
    // compiler could not deduce one element type. The dates of the Multi CT-e tab are among them,
    // although another tab is showing.
    for (QWidget* w : std::initializer_list<QWidget*>{c->CkbAbertas, c->CkbFechadas, c->CkbDenegadas, c->DataInicialEd,
                                                       c->cxDataFinal, c->cxDataInicialMultiCTE})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(c->ChkAgAnalise->isEnabled());
    EXPECT_TRUE(c->ChkAnalisado->isEnabled());
    // Blanks alone count as an empty search, so the situations and periods come back without the
    // field being cleared completely.
    c->Word_Search->setText(QStringLiteral("  "));
    EXPECT_TRUE(c->CkbAbertas->isEnabled());
    EXPECT_TRUE(c->DataFinalEd->isEnabled());
    // Another field with text typed leaves them on.
    c->ComboCampo->setCurrentIndex(0);
    c->Word_Search->setText(QStringLiteral("1001"));
    EXPECT_TRUE(c->CkbAbertas->isEnabled());
}

} // namespace

TEST_F(ConsoleEntrada, TheListCarriesEveryColumnOfTheNoteButTheStoredSupplierDocument)
{
    test::ScriptedUi ui;
    auto c = Abre();
    platform::Query& q = c->Q_Nota_Entrada();
    // The expected columns are read from the catalogue and not listed here, so a column added to
    // the table is demanded of the console's list without touching this test. Positive attnum
    // leaves out the system columns, and attisdropped leaves out deleted columns, which PostgreSQL
    // keeps in the catalogue.
    const platform::Result colunas = q.database()->connection().exec(QStringLiteral(
        "SELECT attname FROM pg_attribute WHERE attrelid = CAST('tulva_mat.nota_entrada' AS regclass) AND attnum > 0 AND NOT attisdropped"));
    // Guards against an empty or wrong answer of the catalogue, with which the loop below would
    // pass without checking anything.
    ASSERT_GT(colunas.rowCount(), 100);
    bool documento = false;
    for (int i = 0; i < colunas.rowCount(); ++i) {
        const QString nome = colunas.value(i, 0).toString();
        if (nome == u"arquivo_xml") documento = true;
        // One comparison covers both directions: every column must have its field, and arquivo_xml
        // must have none. The flag set just above proves that the excluded column exists, so the
        // exception is not satisfied by a name the table does not hold.
        EXPECT_EQ(q.findField(nome) != nullptr, nome != u"arquivo_xml") << nome.toStdString();
    }
    EXPECT_TRUE(documento) << "the note's table holds the document";
}

// "Regras de Impostos de Entrada" headless over the fixture's rules: every row's caption and
// value of three rules, an id of 0 leaving its grid empty while the other two show, a rule
// without NCM or supplier, a rule whose category is gone, the DIFAL texts, the width rule, the
// shared instance; its picture into TULVA_SCREENSHOT_DIR.
#include "entry_notes/tax_rules/TF_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "RegrasImpostoFixture.h"
#include "platform/DBGrid.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>

#include <algorithm>
#include <utility>

using namespace tulva;
using namespace tulva::entry_notes::tax_rules;
using tulva::test::RegrasImposto;

namespace {

using Linhas = QList<std::pair<QString, QString>>;

// A grid's lines as the user reads them: caption and value.
Linhas LinhasDe(const platform::DBGrid& grade)
{
    // Rows keep the model's own order, so comparing two Linhas also compares the position and the
    // number of the rows. Column 0 is the caption, column 1 the value as displayed; a null value
    // reads as an empty string.
    Linhas out;
    const QAbstractItemModel* m = grade.model();
    for (int r = 0; r < m->rowCount(); ++r) out << std::pair{m->index(r, 0).data().toString(), m->index(r, 1).data().toString()};
    return out;
}

// Adds to the rules fixture a way to open the view modally and read it, and drops the shared
// instance after each test.
class RegrasImpostoJanela : public RegrasImposto {
protected:
    // The shared view is released before the base fixture takes down what it set up. This runs
    // after a failed assertion too, so no test starts with an instance left by the one before.
    void TearDown() override
    {
        LiberaRegrasImposto();
        RegrasImposto::TearDown();
    }

    // Opens the view on three ids through ChamaTela and reads its grids while it is shown.
    struct Vista {
        // Copies taken while the dialog is open, so they can be compared after it has closed and
        // after another call has filled the same grids again.
        Linhas icms, ipi, piscofins;
        QString titulo;
    };
    // ChamaTela runs the dialog modally; the scripted handler stands in for the user, reads the
    // three grids and the title, and ends the dialog with Rejected. The locals are captured by
    // reference, which works because the handler runs before ChamaTela returns.
    Vista abre(double icms, double ipi, double piscofins, const QString& retrato = {})
    {
        Vista v;
        test::ScriptedUi script;
        script.onModal([&](QDialog& d) {
            // A cast to a reference throws std::bad_cast when some other dialog comes up, so a
            // wrong window can't be read as this one.
            auto& tela = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(d);
            v.icms = LinhasDe(*tela.cxDBVerticalGridICMS);
            v.ipi = LinhasDe(*tela.cxDBVerticalGridIPI);
            v.piscofins = LinhasDe(*tela.cxDBVerticalGridPISCOFINS);
            v.titulo = tela.windowTitle();
            // The picture is taken inside the handler, while the grids are filled; calls without a
            // file name skip it.
            if (!retrato.isEmpty()) test::SalvaRetrato(tela, retrato);
            return int(QDialog::Rejected);
        });
        TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(icms, ipi, piscofins);
        // Without this count a ChamaTela that opened nothing would hand back empty lists, which
        // look like empty grids.
        EXPECT_EQ(script.modalRuns(), 1);
        return v;
    }
};

TEST_F(RegrasImpostoJanela, EveryRowOfThreeRules)
{
    const Vista v = abre(101, 401, 501, QStringLiteral("regras-impostos-entrada.png"));
    EXPECT_EQ(v.titulo, QStringLiteral("Regras de Impostos de Entrada"));
    // The fixture's rows 101, 401 and 501 with their category, NCM and supplier.
    const Linhas icms{
        {"Código Regra", "101"}, {"Código Categoria", "10"}, {"Categoria", "COMPRA PARA INDUSTRIALIZACAO"},
        {"UF Origem", "SP"}, {"UF Destino", "MG"}, {"Natureza", "Fabricante"}, {"Enquadramento", "Consumidor"},
        {"NCM", "02013000"}, {"Data Inicial", "01/01/2026 00:00"}, {"Data Final", ""}, {"CFOP", "2101"},
        {"CST", "000"}, {"Alíquota", "12,00"}, {"Redução", "0,00"}, {"ST Interna", "18,00"}, {"ST MVA", "40,00"},
        {"ST Redução", "0,00"}, {"Alíquota Diferimento", "0,00"}, {"Usuário Criação", "FISCAL1"},
        {"Data Criação", "02/01/2026 09:15"}, {"Usuário Alteração", "FISCAL2"}, {"Data Alteração", "03/02/2026 16:40"},
        {"Alíquota Origem", "12,00"}, {"Alíq. ICMS Interno", "18,00"}, {"Alíquota Diferencial", "6,00"},
        {"Forma Cálculo", "Base Dupla (Por Dentro)"},
    };
    // The IPI rule has no state, nature or framing rows; it shows the supplier's code, CNPJ and
    // name instead, 15 rows against the 26 of ICMS.
    const Linhas ipi{
        {"Código Regra", "401"}, {"Código Categoria", "10"}, {"Categoria", "COMPRA PARA INDUSTRIALIZACAO"},
        {"Fornecedor", "7001"}, {"CNPJ", "11222333000181"}, {"Razão Social", "FRIGORIFICO SERRA AZUL LTDA"},
        {"NCM", "02013000"}, {"Data Inicial", "01/01/2026 00:00"}, {"Data Final", ""}, {"CST", "00"},
        {"Alíquota", "5,00"}, {"Usuário Criação", "FISCAL1"}, {"Data Criação", "02/01/2026 09:15"},
        {"Usuário Alteração", "FISCAL2"}, {"Data Alteração", "03/02/2026 16:40"},
    };
    const Linhas piscofins{
        {"Código Regra", "501"}, {"Código Categoria", "10"}, {"Categoria", "COMPRA PARA INDUSTRIALIZACAO"},
        {"Fornecedor", "7001"}, {"CNPJ", "11222333000181"}, {"Razão Social", "FRIGORIFICO SERRA AZUL LTDA"},
        {"Enquadramento", "Pessoa Jurídica"}, {"NCM", "02013000"}, {"Data Inicial", "01/01/2026 00:00"},
        {"Data Final", ""}, {"Base de Crédito", "01"}, {"Tipo de Crédito", "101"}, {"CST", "50"},
        {"Alíquota PIS", "1,65"}, {"Alíquota COFINS", "7,60"}, {"Crédito Presumido", "0,00"},
        {"Usuário Criação", "FISCAL1"}, {"Data Criação", "02/01/2026 09:15"}, {"Usuário Alteração", "FISCAL2"},
        {"Data Alteração", "03/02/2026 16:40"},
    };
    // Whole lists are compared, so a row that is added, lost, renamed or moved fails here even if
    // the values are right. An open end date stays as a row with an empty value.
    EXPECT_EQ(v.icms, icms);
    EXPECT_EQ(v.ipi, ipi);
    EXPECT_EQ(v.piscofins, piscofins);
}

TEST_F(RegrasImpostoJanela, AnIdOfZeroLeavesItsGridEmpty)
{
    struct Caso {
        double icms, ipi, piscofins;
    };
    // One id is 0 in each case and the other two keep their rules, so a grid that was emptied or
    // filled because of its neighbour would show up.
    for (const Caso& c : {Caso{0, 401, 501}, Caso{101, 0, 501}, Caso{101, 401, 0}}) {
        SCOPED_TRACE(testing::Message() << c.icms << " " << c.ipi << " " << c.piscofins);
        const Vista v = abre(c.icms, c.ipi, c.piscofins);
        for (const auto& [id, linhas] : {std::pair{c.icms, v.icms}, std::pair{c.ipi, v.ipi}, std::pair{c.piscofins, v.piscofins}}) {
            // Fatal on purpose: first() must not be called on an empty list.
            ASSERT_FALSE(linhas.isEmpty());
            // The captions stay; the values are there only for a rule.
            EXPECT_EQ(linhas.first().first, QStringLiteral("Código Regra"));
            // The ids are doubles; QString::number(101.0) gives "101" without decimals, the form
            // the grid shows. For an id of 0 the expected value is empty, not "0".
            EXPECT_EQ(linhas.first().second, id ? QString::number(id) : QString());
            for (const auto& [rotulo, valor] : linhas)
                if (!id) { EXPECT_TRUE(valor.isEmpty()) << rotulo.toStdString(); }
        }
    }
}

TEST_F(RegrasImpostoJanela, OuterJoinsLeaveEmptyRowsAndAGoneCategoryShowsNothing)
{
    // Rule 140 is valid apart from its category 98, which has no row. It is inserted here and not
    // in the shared fixture data, and is opened at the end of the test.
    banco().execute(QStringLiteral(
        "INSERT INTO tulva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, "
        "uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, usuario_criacao) "
        "VALUES (140, 98, 'SP', 'MG', 2140, '000', 12, 'FISCAL1')"));
    // 403: no classification and no supplier; 505: no classification, an entity without supplier row.
    Vista v = abre(108, 403, 505);
    // Looks a value up by its caption and takes the first match. A missing caption is reported as
    // a failure, because the empty string returned for it would otherwise equal the empty value
    // most of these checks expect.
    const auto valor = [](const Linhas& linhas, const char* rotulo) {
        for (const auto& [r, val] : linhas)
            if (r == QString::fromUtf8(rotulo)) return val;
        ADD_FAILURE() << "no row " << rotulo;
        return QString();
    };
    EXPECT_EQ(valor(v.icms, "NCM"), QString());
    EXPECT_EQ(valor(v.icms, "Natureza"), QString());
    EXPECT_EQ(valor(v.icms, "Enquadramento"), QString());
    EXPECT_EQ(valor(v.ipi, "Código Regra"), QStringLiteral("403"));
    for (const char* rotulo : {"NCM", "Fornecedor", "CNPJ", "Razão Social"}) EXPECT_EQ(valor(v.ipi, rotulo), QString()) << rotulo;
    EXPECT_EQ(valor(v.piscofins, "Código Regra"), QStringLiteral("505"));
    // The supplier's code still shows although its CNPJ and name are empty: the rule carries an
    // entity, 7009, that finds no supplier row to join.
    EXPECT_EQ(valor(v.piscofins, "Fornecedor"), QStringLiteral("7009"));
    for (const char* rotulo : {"NCM", "CNPJ", "Razão Social"}) EXPECT_EQ(valor(v.piscofins, rotulo), QString()) << rotulo;
    EXPECT_EQ(valor(v.piscofins, "Enquadramento"), QStringLiteral("Pessoa Física"));

    // Rule 140's category 98 does not exist: its grid shows nothing.
    v = abre(140, 401, 501);
    EXPECT_TRUE(std::all_of(v.icms.cbegin(), v.icms.cend(), [](const auto& l) { return l.second.isEmpty(); }));
    // The missing category empties only the grid of its own rule; the IPI rule opened in the same
    // call is still shown.
    EXPECT_EQ(valor(v.ipi, "Código Regra"), QStringLiteral("401"));
}

TEST_F(RegrasImpostoJanela, DifalTextsAndFramingTexts)
{
    struct Caso {
        double icms;
        const char* forma;
        const char* enquadramento;
    };
    // Of the stored calculation forms tried here only 'D' gives the double base text; an empty one
    // and 'F' both give the single base. ICMS is the only id passed, so the other two grids stay
    // empty.
    const Caso casos[] = {
        {101, "Base Dupla (Por Dentro)", "Consumidor"},  // 'D'
        {102, "Base Única (Por Fora)", "Consumidor"},    // empty
        {103, "Base Única (Por Fora)", ""},              // 'F'
        {105, "Base Única (Por Fora)", ""},              // framing 0
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.icms);
        const Vista v = abre(c.icms, 0, 0);
        // The checks below go by position, row 6 and the last row, so the number of rows has to be
        // right before they index the list.
        ASSERT_EQ(v.icms.size(), 26);
        EXPECT_EQ(v.icms.last(), (std::pair{QStringLiteral("Forma Cálculo"), QString::fromUtf8(c.forma)}));
        EXPECT_EQ(v.icms[6], (std::pair{QStringLiteral("Enquadramento"), QString::fromUtf8(c.enquadramento)}));
    }
}

TEST_F(RegrasImpostoJanela, WindowLayoutWidthRuleAndSharedInstance)
{
    // The three results agree with a third of the width less 100, cut to a whole number: 600 / 3 =
    // 200, 908 / 3 = 302.67 gives 302, 602 / 3 = 200.67 gives 200.
    EXPECT_EQ(LarguraGrupoRegras(700), 200);
    EXPECT_EQ(LarguraGrupoRegras(1008), 302);
    EXPECT_EQ(LarguraGrupoRegras(702), 200); // truncated

    // From here to the release at the end the test holds a plain pointer to the shared instance;
    // it must not be used after LiberaRegrasImposto.
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto* tela = CriaRegrasImposto();
    EXPECT_EQ(CriaRegrasImposto(), tela); // one shared instance
    EXPECT_EQ(tela->size(), QSize(1008, 561));
    ASSERT_NE(tela->B_Sair, nullptr);
    EXPECT_EQ(tela->B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(tela->B_Sair->toolTip(), QStringLiteral("Fechar a janela"));
    EXPECT_EQ(tela->GroupBoxICMS->title(), QStringLiteral(" ICMS "));
    EXPECT_EQ(tela->GroupBoxIPI->title(), QStringLiteral(" IPI "));
    EXPECT_EQ(tela->GroupBoxPISCOFINS->title(), QStringLiteral(" PIS/COFINS "));
    for (platform::DBGrid* g : {tela->cxDBVerticalGridICMS, tela->cxDBVerticalGridIPI, tela->cxDBVerticalGridPISCOFINS}) {
        EXPECT_TRUE(g->recordView());
        EXPECT_EQ(g->columnWidth(0), 136);
    }
    // Shown 700 pixels wide, each group box 200.
    tela->show();
    tela->resize(700, 561);
    // Qt applies a resize to the child widgets through the layout, partly by posted events.
    // Sending those and activating the layout makes the new widths readable now, without an event
    // loop.
    QCoreApplication::sendPostedEvents();
    tela->layout()->activate();
    EXPECT_EQ(tela->width(), 700);
    for (QGroupBox* g : {tela->GroupBoxICMS, tela->GroupBoxIPI, tela->GroupBoxPISCOFINS}) EXPECT_EQ(g->width(), 200);
    // Hidden again before ChamaTela, so the modal showing starts from a closed window and the
    // visibility check after it tells whether the call closed the view.
    tela->hide();

    // ChamaTela shows the same instance and stores the ids in it.
    test::ScriptedUi script;
    QDialog* mostrada = nullptr;
    script.onModal([&](QDialog& d) {
        mostrada = &d;
        return int(QDialog::Rejected);
    });
    // The 0 in the middle shows that an absent id is stored as well, and does not leave an earlier
    // value in the member.
    TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(101, 0, 501);
    EXPECT_EQ(mostrada, tela);
    EXPECT_EQ(tela->vID_ParametroICMS, 101);
    EXPECT_EQ(tela->vID_ParametroIPI, 0);
    EXPECT_EQ(tela->vID_ParametroPISCOFINS, 501);
    EXPECT_FALSE(tela->isVisible());

    // Released here by hand so that the shared pointer can be seen to become null; TearDown then
    // calls LiberaRegrasImposto a second time, with nothing left to release.
    LiberaRegrasImposto();
    EXPECT_TRUE(F_Nota_Entrada_Detalhe_Item_RegrasImposto.isNull());
}

} // namespace

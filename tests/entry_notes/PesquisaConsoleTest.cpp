// The console's search on real PostgreSQL: a key finds its note whatever its situation and date,
// the number fields, the CNPJ and the name, the refusal of a text that is no number, the
// supplier's name and lookup, and the key on the other two tabs (the Multi CT-e union's branches).
#include "ConsoleEntradaSupport.h"

#include "frame/Biblioteca.h"
#include "frame/TF_PesquisaGlobal5Report.h"
#include "platform/DBControls.h"
#include "support/Seeds.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tulva;

namespace {

using test::ConsoleEntrada;

// Reads the key from the seeded note, so a test names the note and cannot drift from the key
// stored for it.
QString ChaveDaNota(platform::Connection& banco, int nota)
{
    return banco.scalar(QStringLiteral("SELECT chave_acesso_nfe FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n"),
                        {{QStringLiteral("n"), nota}})
        .toString();
}

// The key as a user may type it: in groups, with separators.
QString ComSeparadores(const QString& chave)
{
    // Cuts after 2, 6, 8, 11, 14 and 18 digits and leaves the rest in one piece, so '-', '.', '/'
    // and a space all occur. The search has to drop them to match the stored key.
    return chave.left(2) + u'-' + chave.mid(2, 4) + u'-' + chave.mid(6, 2) + u'.' + chave.mid(8, 3) + u'.' + chave.mid(11, 3) + u'/'
           + chave.mid(14, 4) + u' ' + chave.mid(18);
}

// Fills the three inputs and runs the search as its button does. campo is the index in the box: 0
// document, 1 key, 2 code, 3 CNPJ, 4 name. Setting the index from code does not emit activated, so
// what a user's choice of field triggers is not run here.
void Busca(entry_notes::list::TF_Nota_Entrada_Novo& c, int campo, const QString& operador, const QString& texto)
{
    c.ComboCampo->setCurrentIndex(campo);
    c.ComboOperador->setCurrentText(operador);
    c.Word_Search->setText(texto);
    c.btnLocalizaClick();
}

TEST_F(ConsoleEntrada, AKeyFindsItsNoteWhateverItsSituationAndDate)
{
    // Collects the messages shown during the test; the check at the end proves that none of the
    // searches was refused.
    test::ScriptedUi ui;
    auto c = Abre();
    // With these boxes off, a note found below cannot owe its place to a ticked situation.
    for (QCheckBox* caixa : {c->CkbAbertas, c->CkbAdvertencia, c->CkbDivergentes, c->ChkAgAnalise, c->ChkAnalisado}) caixa->setChecked(false);
    // Cancelled, and entered 90 days ago: both outside the boxes and the period.
    for (const int nota : {8005, 8011}) {
        Busca(*c, 1, QStringLiteral("="), ComSeparadores(ChaveDaNota(banco(), nota)));
        EXPECT_EQ(Notas(*c), QSet<int>{nota});
    }
    // The key's start, of every note of one issuer and month.
    Busca(*c, 1, QStringLiteral("Iniciado"), QStringLiteral("5026 1222.83"));
    // The typed text is reduced to 5026122283, that is 50, the year and month 2612, and the start
    // of the issuer's CNPJ.
    EXPECT_EQ(Notas(*c), (QSet<int>{8002, 8005, 8006, 8009, 8012, 8017})) << "every situation; not 8013 nor other companies";
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
}

TEST_F(ConsoleEntrada, TheNumberTheCnpjAndTheNameFindTheirNotes)
{
    test::ScriptedUi ui;
    auto c = Abre();
    Busca(*c, 0, QStringLiteral("="), QStringLiteral("1003"));
    EXPECT_EQ(Notas(*c), QSet<int>{8003});
    // "Finalizado" compares the number as text, so this finds a document number that ends in 17,
    // whereas "=" and ">=" compare numbers.
    Busca(*c, 0, QStringLiteral("Finalizado"), QStringLiteral("17"));
    EXPECT_EQ(Notas(*c), QSet<int>{8017});
    Busca(*c, 0, QStringLiteral(">="), QStringLiteral("1016"));
    EXPECT_EQ(Notas(*c), (QSet<int>{8016, 8017}));
    Busca(*c, 3, QStringLiteral("="), QStringLiteral("22.830.003/0001-95"));
    // The key's start above also found 8005 and 8006 of this issuer. They stay out here, since the
    // boxes and the period limit a search by CNPJ.
    EXPECT_EQ(Notas(*c), (QSet<int>{8002, 8009, 8012, 8017}));
    Busca(*c, 4, QStringLiteral("Contendo"), QStringLiteral("PANTANAL"));
    EXPECT_TRUE(Notas(*c).isEmpty()) << "the name compares as stored, the typed text in upper case";
    // Text set from code keeps its case, so "Insumos" matches the stored name where "PANTANAL"
    // could not.
    Busca(*c, 4, QStringLiteral("Iniciado"), QStringLiteral("Insumos"));
    EXPECT_EQ(Notas(*c), (QSet<int>{8001, 8003, 8004, 8008, 8010}));
    Busca(*c, 4, QStringLiteral("="), QStringLiteral("Mercado Bom Preço Ltda"));
    EXPECT_EQ(Notas(*c), QSet<int>{8020}) << "a note without supplier compares its customer";
    // 981 is a customer's code and leads to the same note as that customer's name: the code falls
    // back to the customer in the same way.
    Busca(*c, 2, QStringLiteral("="), QStringLiteral("981"));
    EXPECT_EQ(Notas(*c), QSet<int>{8020});
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
}

TEST_F(ConsoleEntrada, ATextThatIsNoNumberForADocumentIsRefusedAndTheListStaysClosed)
{
    test::ScriptedUi ui;
    auto c = Abre();
    // "Contendo" compares text and could carry "10A", yet it is refused: the field decides, not
    // the operator.
    Busca(*c, 0, QStringLiteral("Contendo"), QStringLiteral("10A"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("Conteúdo digitado é inválido para pesquisar o campo \"Documento\"."));
    EXPECT_EQ(ui.messages()[0].title(), QStringLiteral("Informação"));
    // Nothing has opened the query in this test yet, so an active one would mean that the refused
    // text still ran a search.
    EXPECT_FALSE(c->Q_Nota_Entrada().active());
    Busca(*c, 0, QStringLiteral("="), QString());
    EXPECT_TRUE(c->Q_Nota_Entrada().active());
    EXPECT_EQ(Notas(*c).size(), 11) << "no field condition, the boxes and the period";
}

TEST_F(ConsoleEntrada, TheSuppliersCodeShowsItsNameAndTheLookupFillsIt)
{
    test::ScriptedUi ui;
    auto c = Abre();
    c->ComboCampo->setCurrentIndex(2);
    // Emitted by hand because setCurrentIndex does not do it. This signal shows the supplier's
    // name and button, narrows the edit and proposes "=".
    c->ComboCampo->activated(2);
    EXPECT_TRUE(c->lbEmitente->isVisible());
    EXPECT_TRUE(c->btnPesquisaEmitente->isVisible());
    EXPECT_EQ(c->Word_Search->width(), 50);
    EXPECT_EQ(c->ComboOperador->currentText(), QStringLiteral("="));
    c->Word_Search->setText(QStringLiteral("4083"));
    // setText does not emit this either, and the name is looked up when the edit is left.
    c->Word_Search->editingFinished();
    EXPECT_EQ(c->lbEmitente->text(), QStringLiteral("Embalagens Norte Ltda"));
    // Registered before the click, because the modal dialog runs inside it. The handler picks a
    // supplier by moving the dialog's query to 4081 and accepting.
    ui.onModal([](QDialog& d) -> int {
        auto& dialogo = static_cast<frame::TF_PesquisaGlobal5Report&>(d);
        EXPECT_TRUE(dialogo.ParametrosPesquisa.Sql.contains(QStringLiteral("\"Razão Social\"")));
        platform::Query* q = d.findChild<platform::Query*>(QStringLiteral("Query"));
        EXPECT_TRUE(q && q->locate(QStringLiteral("Código"), 4081));
        return int(QDialog::Accepted);
    });
    c->btnPesquisaEmitente->click();
    // The accepted row replaces the 4083 typed before, and the name follows without another
    // editingFinished from the test.
    EXPECT_EQ(c->Word_Search->text(), QStringLiteral("4081"));
    EXPECT_EQ(c->lbEmitente->text(), QStringLiteral("Insumos Pantanal Ltda"));
    c->btnLocalizaClick();
    EXPECT_EQ(Notas(*c), (QSet<int>{8001, 8003, 8004, 8008, 8010}));
    // "Nome Emitente" proposes "Contendo" and hides the supplier again.
    c->ComboCampo->setCurrentIndex(4);
    c->ComboCampo->activated(4);
    EXPECT_FALSE(c->lbEmitente->isVisible());
    EXPECT_EQ(c->ComboOperador->currentText(), QStringLiteral("Contendo"));
    EXPECT_EQ(c->Word_Search->width(), 280);
    // The code 4081 must not survive the change of field, or the next search would look for it as
    // a name.
    EXPECT_TRUE(c->Word_Search->text().isEmpty());
}

TEST_F(ConsoleEntrada, AKeyOnTheOtherTabsIgnoresTheirPeriodAndReachesBothBranchesOfTheUnion)
{
    test::ScriptedUi ui;
    auto c = Abre();
    // The periods left on today: nothing of the seed's days.
    c->pgPrincipal->setCurrentWidget(c->tsImportacaoXML);
    // No row lies in the period, so whatever the key finds next is found without it.
    EXPECT_EQ(c->Q_ImportaXML->recordCount(), 0);
    const QString cte = test::ChaveAcesso("35", "2612", "22820002000160", "57", "1", "7108", "1", "7108");
    Busca(*c, 1, QStringLiteral("="), ComSeparadores(cte));
    EXPECT_EQ(Chaves(*c->Q_ImportaXML, "ID_MDECONSULTARETORNO"), QSet<int>{7108});
    Busca(*c, 0, QStringLiteral("="), QStringLiteral("7105"));
    EXPECT_TRUE(Chaves(*c->Q_ImportaXML, "ID_MDECONSULTARETORNO").isEmpty()) << "the period applies";
    // Moves the period to the seeded documents. The same search for 7105 then succeeds, so its
    // empty result above was due to the period alone.
    PeriodoDosDocumentos(*c);
    Busca(*c, 0, QStringLiteral("="), QStringLiteral("7105"));
    EXPECT_EQ(Chaves(*c->Q_ImportaXML, "ID_MDECONSULTARETORNO"), QSet<int>{7105});
    Busca(*c, 3, QStringLiteral("="), QStringLiteral("33.810.001/0001-50"));
    EXPECT_EQ(Chaves(*c->Q_ImportaXML, "ID_MDECONSULTARETORNO"), QSet<int>{7111});

    c->pgPrincipal->setCurrentWidget(c->tsMultiCte);
    // With both ends on today, a search has to drop the period to find the rows below.
    c->cxDataInicialMultiCTE->setDate(QDate::currentDate());
    c->cxDataFinalMultiCTE->setDate(QDate::currentDate());
    const QString complemento = test::ChaveAcesso("35", "2612", "22820002000160", "57", "1", "7110", "1", "7110");
    Busca(*c, 1, QStringLiteral("="), complemento);
    EXPECT_EQ(Chaves(*c->Q_MultiCTE, "ID_ITEM_MULTICTE"), QSet<int>{9201}) << "the complements' branch";
    // The last ten digits are enough: a part of a key lifts the period just as a whole key does.
    Busca(*c, 1, QStringLiteral("Finalizado"), cte.right(10));
    EXPECT_EQ(Chaves(*c->Q_MultiCTE, "ID_ITEM_MULTICTE"), QSet<int>{9101}) << "the items' branch";
    // The number and the name searches that follow obey the period again, so it has to cover the
    // documents first.
    PeriodoDosDocumentos(*c);
    Busca(*c, 0, QStringLiteral("="), QStringLiteral("2016"));
    EXPECT_EQ(Chaves(*c->Q_MultiCTE, "ID_ITEM_MULTICTE"), QSet<int>{9102}) << "the CT-e's own number";
    Busca(*c, 4, QStringLiteral("Contendo"), QStringLiteral("Rota Sul"));
    EXPECT_EQ(Chaves(*c->Q_MultiCTE, "ID_ITEM_MULTICTE"), (QSet<int>{9101, 9102, 9201})) << "the carrier of the issuer's CNPJ";
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
}

} // namespace

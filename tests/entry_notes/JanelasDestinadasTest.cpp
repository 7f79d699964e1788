// The destined documents' two windows headless: the manifest dialog's event list by kind, its
// keys and its date; the manifest history of a key, newest first with each event's caption and
// the answer of the current one, read again by "&Sincronizar". Pictures into docs/entry_notes/.
#include "entry_notes/list/RegrasDestinadas.h"
#include "entry_notes/list/TF_HistoricoManifesto.h"
#include "entry_notes/list/TF_Notas_Destinadas_Mde.h"
#include "frame/FrameTestSupport.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tulva;
using namespace tulva::entry_notes::list;
using namespace Qt::StringLiterals;

namespace {

// The checks run on a dialog that is not yet on screen; show() comes last, just for the picture.
// PreparaEventos is called three times because each later step depends on the list the previous
// call left in ComboBox1.
TEST(JanelaManifesto, TheEventListFollowsTheKindAndTheDialogHoldsTheKeys)
{
    TF_Notas_Destinadas_Mde d;
    EXPECT_EQ(d.windowTitle(), u"Manifestação do Destinatário"_s);
    EXPECT_EQ(d.SpeedButton2->text(), u"Envia"_s);
    EXPECT_EQ(d.SpeedButton1->text(), u"&Cancela"_s);
    EXPECT_TRUE(d.Memo1->isReadOnly());
    EXPECT_EQ(d.edFuso->text(), u"-03:00"_s);
    // secsTo is signed, so the absolute value accepts a clock read on either side. The minute of
    // slack covers the time between building the dialog and this line.
    EXPECT_LE(std::abs(d.cxDataEvento->dateTime().secsTo(QDateTime::currentDateTime())), 60);

    d.PreparaEventos(u"NFE"_s);
    ASSERT_EQ(d.ComboBox1->count(), 4);
    EXPECT_EQ(d.ComboBox1->currentText(), u"Conhecimento da Operação"_s);
    EXPECT_TRUE(d.ComboBox1->isEnabled());
    // Index 3 is the last of the four entries. Evento() gives back that zero-based index, and
    // TipoManifesto turns it into the one-based code text, 3 to "4".
    d.ComboBox1->setCurrentIndex(3);
    EXPECT_EQ(d.Evento(), 3);
    EXPECT_EQ(TipoManifesto(d.Evento()), u"4"_s);

    // For "CTE" the choice is fixed: the box shows "Desacordo", is disabled, and Evento() gives
    // kEventoDesacordo instead of a list position.
    d.PreparaEventos(u"CTE"_s);
    EXPECT_EQ(d.ComboBox1->currentText(), u"Desacordo"_s);
    EXPECT_EQ(d.Evento(), kEventoDesacordo);
    EXPECT_FALSE(d.ComboBox1->isEnabled());

    // Going back to "NFE" must bring the NF-e entries back after the fixed CT-e choice, since
    // index 2 is selected further down.
    d.PreparaEventos(u"NFE"_s);
    d.AdicionaChave(u"50261222810001000134550010000141611000141617"_s);
    d.AdicionaChave(u"50261222810001000134550010000141621000141625"_s);
    EXPECT_EQ(d.Chaves(), (QStringList{u"50261222810001000134550010000141611000141617"_s,
                                       u"50261222810001000134550010000141621000141625"_s}));
    // A fixed date replaces the current time set at opening, so the saved picture does not change
    // with the day of the run.
    d.cxDataEvento->setDateTime(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    d.Memo2->setPlainText(u"Mercadoria não encomendada"_s);
    d.ComboBox1->setCurrentIndex(2);
    d.show();
    test::SalvaRetrato(d, "manifesto-destinatario.png");
}

// One connected library serves the whole suite: it is created and seeded before the first test and
// deleted after the last, so tests share its database rows.
class JanelaHistorico : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        biblioteca = new test::BibliotecaConectada;
        test::SemeiaSeFaltar(biblioteca->banco(), {"notas_entrada", "destinadas_nota_entrada"},
                             u"SELECT count(*) FROM tulva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 14161"_s);
    }
    static void TearDownTestSuite()
    {
        delete biblioteca;
        biblioteca = nullptr;
    }
    inline static test::BibliotecaConectada* biblioteca = nullptr;
};

TEST_F(JanelaHistorico, TheKeysEventsShowNewestFirstAndSincronizarReadsThemAgain)
{
    platform::Connection& banco = biblioteca->banco();
    const QString chave = banco.scalar(u"SELECT chave FROM tulva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 14163"_s).toString();
    // Rows left by an earlier run would spoil the counts of 2 and 3 below, and the inserts reuse
    // the same ids, so the key's history is emptied first.
    banco.execute(u"DELETE FROM tulva_nfe.historico_manifesto WHERE chave_acesso = :chave"_s, {{u"chave"_s, chave}});
    // The later event, dated the 13th, is inserted second but must be listed first. Codes '2' and
    // '3' must come out as "Ciência da Operação" and "Desconhecimento".
    banco.execute(uR"(INSERT INTO tulva_nfe.historico_manifesto
                        (id_historico_manifesto, chave_acesso, evento, data_evento, usuario, justificativa, webservice_retorno)
                      VALUES (141631, :chave, '2', '2026-12-12 10:00', 'OPERADOR', NULL, 'AUTORIZADA,135 Evento registrado e vinculado a NF-e'),
                             (141632, :chave, '3', '2026-12-13 08:15', 'GERENTE', 'Mercadoria não encomendada',
                              'REJEITADA,596 Evento apresentado fora do prazo'))"_s,
                  {{u"chave"_s, chave}});

    TF_HistoricoManifesto h(frame::DataModule_Library->Data_Base);
    EXPECT_EQ(h.windowTitle(), u"Histórico de Manifestação do Destinatário"_s);
    EXPECT_EQ(h.B_Grava->text(), u"&Sincronizar"_s);
    EXPECT_FALSE(h.B_Novo->isVisible());
    // The key has to be set before AbreHistorico, which reads the events for it.
    h.chave = chave;
    h.AbreHistorico();
    h.show();
    // Checked after show(), because a child of a window not yet shown reports itself invisible
    // whatever its own setting.
    EXPECT_FALSE(h.B_Grava->isVisible());
    // A reference to the window's own query, so the checks after the click see the rows read
    // again.
    platform::Query& q = *h.Q_Historico;
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.valueAt(0, q.field(u"DESCR_EVENTO"_s)).toString(), u"Desconhecimento"_s);
    EXPECT_EQ(q.valueAt(1, q.field(u"DESCR_EVENTO"_s)).toString(), u"Ciência da Operação"_s);
    // The memo follows the current record, which after opening is row 0, the rejected event of the
    // 13th.
    EXPECT_EQ(h.memoRetorno->toPlainText(), u"REJEITADA,596 Evento apresentado fora do prazo"_s);

    // An event recorded meanwhile shows after "&Sincronizar", first.
    banco.execute(uR"(INSERT INTO tulva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, usuario,
                                                              webservice_retorno)
                      VALUES (141633, :chave, '1', '2026-12-14 11:00', 'OPERADOR', 'AUTORIZADA,135 Evento registrado'))"_s,
                  {{u"chave"_s, chave}});
    h.MostraSincronizar(true);
    QCoreApplication::processEvents(); // the tool bar lays its shown button out
    EXPECT_TRUE(h.B_Grava->isVisible());
    // The click reads the history again in place: the row of the 14th becomes row 0, the count
    // goes from 2 to 3 and the window stays open.
    h.B_Grava->click();
    ASSERT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.valueAt(0, q.field(u"DESCR_EVENTO"_s)).toString(), u"Confirmação da Operação"_s);
    EXPECT_TRUE(h.isVisible());
    test::SalvaRetrato(h, "historico-manifesto.png");
}

} // namespace

// The header's links headless on real PostgreSQL through the detail window on note 13801 (seed
// ordens_compra_nota): typed commission and freight closings and physical receptions with their
// refusals, both reception buttons' lookup, the lookup's truncated start day against the exit's stored one, the requester's
// activity; the composed message of a closing not found as a table.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/detail/VinculosCabecalhoDetalhe.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"

#include <QPushButton>
#include <QSet>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

using entry_notes::detail::MensagemFechamentoNaoLocalizado;

// The texts are compared whole, so the line breaks and the space before some of them count too.
// The argument true asks for the commission wording and false for the freight wording.
TEST(VinculosCabecalho, TheClosingNotFoundMessageNamesItsKind)
{
    EXPECT_EQ(MensagemFechamentoNaoLocalizado(true),
              u"Código de Fechamento não Localizado!\nVerifique se a Comissão Compra foi fechada ou \nSe este fechamento já foi "
              u"relacionado a um outra Nota Entrada ou \nSe está setado a Data de Início do Processo de Fechamento de Comissão de "
              u"Compra no Config do Sistema ou \nSe a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!"_s);
    EXPECT_EQ(MensagemFechamentoNaoLocalizado(false),
              u"Código de Fechamento não Localizado!\nVerifique se o Frete Compra foi fechado ou \nSe este fechamento já foi "
              u"relacionado a um outra Nota Entrada ou \nSe está setado a Data de Início do Processo de Fechamento de Frete "
              u"Compra no Config do Sistema ou \nSe a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!"_s);
}

// Adds this suite's seeds to the shared window fixture, together with a helper that plays a user
// typing into a linked field and leaving it.
class VinculosCabecalhoJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        // This static method hides the one of the base class, so the base has to be called by
        // name, and before biblioteca is used for the seeds.
        JanelaItemEntrada::SetUpTestSuite();
        // The count looks for note 13801, the note that most of these tests open.
        SemeiaSeFaltar(biblioteca->banco(), {"postagem_itens_entrada", "ordens_compra_nota"},
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 13801"_s);
    }
    // A value put in the note's field, shown in its edit, and the edit's exit run; the messages.
    QStringList Sai(platform::DBEdit* edit, const QString& coluna, const QVariant& v, const std::function<void()>& saida)
    {
        platform::Query& n = console->Q_Nota_Entrada();
        // A field takes a value only while the dataset is being edited or inserted. An exit may
        // have left it in either state, so edit() is called only when neither holds.
        if (n.state() != platform::DatasetState::Edit && n.state() != platform::DatasetState::Insert) n.edit();
        n.field(coluna).setValue(v);
        // Brings the edit's text in line with the field, as if the value had been typed there,
        // before the exit runs.
        edit->reload();
        // The script keeps the messages of the whole test; remembering how many there were lets
        // only those of this exit be returned.
        const qsizetype vistas = roteiro.texts().size();
        // A refusal may end in Abort, which is an expected outcome here. Any other exception
        // passes through and fails the test.
        try {
            saida();
        } catch (const platform::Abort&) {
        }
        return roteiro.texts().mid(vistas);
    }
};

TEST_F(VinculosCabecalhoJanela, TypedClosingsAreCheckedAndRefusedOnesCleared)
{
    const QString naoLocalizado = MensagemFechamentoNaoLocalizado(true);
    const QString outroFornecedor = entry_notes::detail::kMsgFornecedorDiferenteFechamento;
    // The comissao flag chooses which check the exit makes, so closing 13816 appears twice:
    // refused as a commission and kept as freight. Closing 13812 gets the general message although
    // its fault is the species, since only the supplier mismatch has a text of its own in this
    // table.
    const struct {
        const char* caso;
        int fechamento;
        bool comissao;
        QString recusa; // empty: kept
    } casos[] = {
        {"the entity's, from a history", 13811, true, {}},
        {"a species that makes a title", 13812, true, naoLocalizado},
        {"created before the start", 13813, true, naoLocalizado},
        {"another supplier's entity", 13814, true, outroFornecedor},
        {"tied to another note", 13815, true, naoLocalizado},
        {"a freight closing asked as a commission", 13816, true, naoLocalizado},
        {"a freight closing asked as freight", 13816, false, {}},
        // The exit compares with the start as stored (10:00): 8:00 of the start day is refused,
        // although the lookup, comparing with the day, offers it.
        {"the start day before the hour", 13817, true, naoLocalizado},
    };
    // All cases run in one open window, so each starts from what the previous one left. Sai
    // overwrites the field first, which keeps the cases independent of their order.
    NoDetalhe(13801, [&] {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            // The two flags are set as opposites on every pass, because the value left by the
            // previous case would otherwise still be in force.
            detalhe->valida_comissao_compra = c.comissao;
            detalhe->valida_fechamento_frete_compra = !c.comissao;
            const QStringList textos = Sai(detalhe->DBE_ComissaoEntidade, u"ID_CONTA_CORRENTE_ENTIDADE"_s, c.fechamento,
                                           [&] { detalhe->DBE_ComissaoEntidadeExit(); });
            const platform::Field& f = console->Q_Nota_Entrada().field(u"ID_CONTA_CORRENTE_ENTIDADE"_s);
            if (c.recusa.isEmpty()) {
                EXPECT_TRUE(textos.isEmpty()) << textos.join(u" | "_s).toStdString();
                EXPECT_EQ(f.asInteger(), c.fechamento);
            } else {
                // Exactly one message is expected; a second one, or the other refusal's text,
                // fails the case.
                EXPECT_EQ(textos, QStringList{c.recusa});
                // A refused code must not stay in the note, or a later save would carry the link.
                EXPECT_TRUE(f.isNull());
            }
        }
    });
}

TEST_F(VinculosCabecalhoJanela, TheLookupOffersTheEntitysFreeClosingsFromTheStartDay)
{
    // The query gets the note's own key as well, so that closings tied to that note can be told
    // from those tied to others.
    const platform::Result r = banco().exec(entry_notes::detail::SqlFechamentosOfertados(),
                                            {{u"codigo_fornecedor"_s, 4081}, {u"tipo"_s, u"CG"_s},
                                             {u"sequencial_nota_entrada"_s, 13801}});
    // Column 3 holds the closing's code. A set leaves the order of the rows out of the comparison.
    QSet<int> ofertados;
    for (int i = 0; i < r.rowCount(); ++i) ofertados.insert(r.value(i, 3).toInt());
    // 13817 is offered here although the typed check refuses it, and 13815 is absent because
    // another note holds it.
    EXPECT_EQ(ofertados, (QSet<int>{13811, 13817}));
    // The note that holds a closing is offered its own.
    const platform::Result proprio = banco().exec(entry_notes::detail::SqlFechamentosOfertados(),
                                                  {{u"codigo_fornecedor"_s, 4081}, {u"tipo"_s, u"CG"_s},
                                                   {u"sequencial_nota_entrada"_s, 12791}});
    // The set is used again, so the first note's closings must go before the second list is read.
    ofertados.clear();
    for (int i = 0; i < proprio.rowCount(); ++i) ofertados.insert(proprio.value(i, 3).toInt());
    // Only the presence of 13815 is checked; what else note 12791 is offered is left open.
    EXPECT_TRUE(ofertados.contains(13815));
}

TEST_F(VinculosCabecalhoJanela, TypedReceptionsAreCheckedAndRefusedOnesCleared)
{
    const QString recusa = entry_notes::detail::kMsgRecepcaoNaoInformada;
    // One reception passes and each of the others breaks a single condition, all with the same
    // message, so the case name is what tells a failure apart.
    const struct {
        const char* caso;
        int recepcao;
        bool aceita;
    } casos[] = {
        {"the company's and the entity's", 13821, true},
        {"announced with an entered note's number and series", 13822, false},
        {"another company's", 13823, false},
        {"another entity's", 13824, false},
        {"linked to another note", 13825, false},
    };
    NoDetalhe(13801, [&] {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            const QStringList textos = Sai(detalhe->DBEdit16, u"ID_RECEPCAO_PRODUTO"_s, c.recepcao, [&] { detalhe->DBEdit16Exit(); });
            const platform::Field& f = console->Q_Nota_Entrada().field(u"ID_RECEPCAO_PRODUTO"_s);
            if (c.aceita) {
                EXPECT_TRUE(textos.isEmpty()) << textos.join(u" | "_s).toStdString();
                EXPECT_EQ(f.asInteger(), c.recepcao);
            } else {
                EXPECT_EQ(textos, QStringList{recusa});
                // As with the closings, a refused reception is removed from the note and not just
                // reported.
                EXPECT_TRUE(f.isNull());
            }
        }
    });
    // The lookup offers the company's and the entity's receptions no note took.
    const platform::Result ofertadas = banco().exec(entry_notes::detail::SqlRecepcoesOfertadas(),
                                                    {{u"codigo_empresa"_s, 81}, {u"codigo_fornecedor"_s, 4081}});
    // This query takes no note key, unlike the one for closings, so a reception already linked is
    // left out for its own note too.
    QSet<int> chaves;
    for (int i = 0; i < ofertadas.rowCount(); ++i) chaves.insert(ofertadas.value(i, 0).toInt());
    EXPECT_EQ(chaves, QSet<int>{13821});
    // Note 12791 re-entering its own reception unchanged keeps it.
    NoDetalhe(12791, [&] {
        // The exit is called directly, without Sai, so that the stored value is neither set again
        // nor changed. It is the same 13825 that note 13801 was refused, which shows that a link
        // to the note itself does not count as taken.
        const qsizetype vistas = roteiro.texts().size();
        detalhe->DBEdit16Exit();
        EXPECT_TRUE(roteiro.texts().mid(vistas).isEmpty());
        EXPECT_EQ(console->Q_Nota_Entrada().field(u"ID_RECEPCAO_PRODUTO"_s).asInteger(), 13825);
    });
}

TEST_F(VinculosCabecalhoJanela, AnInactiveRequesterIsRefused)
{
    NoDetalhe(13801, [&] {
        EXPECT_TRUE(Sai(detalhe->DBEdit11, u"CODIGO_FUNCIONARIO"_s, 13831, [&] { detalhe->DBEdit11Exit(); }).isEmpty());
        // Unlike closings and receptions, a refused requester stays in the field: the user gets
        // the message, but the code is not cleared.
        EXPECT_EQ(Sai(detalhe->DBEdit11, u"CODIGO_FUNCIONARIO"_s, 13832, [&] { detalhe->DBEdit11Exit(); }),
                  QStringList{entry_notes::detail::kMsgSolicitanteInativo});
        EXPECT_EQ(console->Q_Nota_Entrada().field(u"CODIGO_FUNCIONARIO"_s).asInteger(), 13832) << "left as typed";
        EXPECT_TRUE(Sai(detalhe->DBEdit11, u"CODIGO_FUNCIONARIO"_s, 99999, [&] { detalhe->DBEdit11Exit(); }).isEmpty())
            << "a requester without name is accepted silently";
    });
}

// Both buttons of the reception panel open the same lookup: the word-search list of the company's
// and the supplier entity's receptions no note took; the code chosen goes into the note through
// the field's exit, a cancelled lookup leaves the field as it was.
TEST_F(VinculosCabecalhoJanela, BothReceptionButtonsOfferTheFreeReceptionsAndTakeTheChosenOne)
{
    NoDetalhe(13801, [&] {
        platform::Query& n = console->Q_Nota_Entrada();
        // Both buttons go through the same steps, so a button wired to another lookup, or to none,
        // fails under its own name.
        for (QPushButton* botao : {detalhe->SpeedButton5, detalhe->SpeedButton7}) {
            SCOPED_TRACE(botao->objectName().toStdString());
            // An ASSERT inside this lambda leaves only the lambda, not the test method.
            ASSERT_EQ(botao->parentWidget()->objectName(), u"PnRecepcao"_s);
            // The cancelled pass comes first, then the one that chooses.
            for (bool escolhe : {false, true}) {
                if (!(n.state() == platform::DatasetState::Edit || n.state() == platform::DatasetState::Insert)) n.edit();
                // Emptied before every click, so that a code chosen in an earlier pass cannot
                // satisfy the check of this one.
                n.field(u"ID_RECEPCAO_PRODUTO"_s).setValue(QVariant());
                QStringList ofertadas;
                bool palavra = false;
                // Has to be registered before the click, since the dialog runs inside it. The
                // returned number becomes the dialog's result, and the references to the locals
                // hold because the click ends before they go out of scope.
                roteiro.onModal([&](QDialog& d) {
                    auto* p = qobject_cast<frame::TF_PesquisaGlobal5*>(&d);
                    EXPECT_NE(p, nullptr);
                    // A plain return after EXPECT, because ASSERT returns no value and this lambda
                    // must return an int.
                    if (!p) return int(QDialog::Rejected);
                    // isHidden tells whether the panel itself was hidden, whatever the state of
                    // its parents.
                    palavra = !p->Panel1->isHidden();
                    for (p->Query->first(); !p->Query->eof(); p->Query->next()) ofertadas << p->Query->field(0).asString();
                    // Reading the list leaves the cursor past the last row, so the wanted row must
                    // be located again before the dialog is accepted. If it is not found the
                    // lookup is cancelled, and the check of the field below fails.
                    if (!escolhe || !p->Query->locate(p->Query->fieldNames().first(), 13821)) return int(QDialog::Rejected);
                    return int(QDialog::Accepted);
                });
                const qsizetype vistas = roteiro.texts().size();
                botao->click();
                EXPECT_TRUE(palavra);
                // A list and not a set, so a reception offered twice would fail. With the second
                // button it also shows that a code chosen but not saved does not count as taken.
                EXPECT_EQ(ofertadas, QStringList{u"13821"_s});
                EXPECT_TRUE(roteiro.texts().mid(vistas).isEmpty()) << roteiro.texts().mid(vistas).join(u" | "_s).toStdString();
                if (escolhe) {
                    EXPECT_EQ(n.field(u"ID_RECEPCAO_PRODUTO"_s).asInteger(), 13821);
                    // The edit must show the code as well, not only the dataset hold it.
                    EXPECT_EQ(detalhe->DBEdit16->text(), u"13821"_s);
                } else {
                    EXPECT_TRUE(n.field(u"ID_RECEPCAO_PRODUTO"_s).isNull());
                }
            }
        }
    });
}

} // namespace
} // namespace tulva::test

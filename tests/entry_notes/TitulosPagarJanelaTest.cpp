// The payables group headless on real PostgreSQL through the detail window, seed
// titulos_pagar_nota_entrada: the note's own payables at their value and a linked advance at what
// its link pays, the three commands through the scrolls (an ordinary payable, a withheld tax's,
// the ICMS-asset credit, a note not fully distributed, a closed note), the category's rule, and a
// payable of a company the user may not use refused before its post, writing nothing.
#include "JanelaItemEntradaSupport.h"

#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

class TitulosPagarJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "titulos_pagar_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 14101"_s);
    }
    // The commands' own states (the group's page may be hidden: what the rules set, not what shows).
    std::array<bool, 3> Botoes() const
    {
        const auto proprio = [](QPushButton* b) { return !b->testAttribute(Qt::WA_ForceDisabled); };
        return {proprio(detalhe->b_add_vencimento), proprio(detalhe->b_modifica_vencimento), proprio(detalhe->b_exclui_vencimento)};
    }
    void Define(bool incluir, bool modificar, bool excluir)
    {
        detalhe->b_add_vencimento->setEnabled(incluir);
        detalhe->b_modifica_vencimento->setEnabled(modificar);
        detalhe->b_exclui_vencimento->setEnabled(excluir);
    }
};

// Note 14101's list in due-date order: the advance at the 150,00 its link pays, each own payable at
// its value, each kind with its total; on each row the commands as its kind allows.
TEST_F(TitulosPagarJanela, TheListsBothKindsAndTheCommandsFollowEachScroll)
{
    struct Linha {
        int chave;
        double valor, total;
        std::array<bool, 3> botoes; // add left as it was (on); modify and delete by the row
    };
    const Linha linhas[] = {
        {14103, 150.00, 150.00, {true, true, true}},   // the advance through its link
        {14101, 100.00, 365.00, {true, true, true}},   // ordinary payable
        {14102, 15.00, 365.00, {true, true, false}},   // the withheld tax's payable: never deleted
        {14104, 200.00, 365.00, {true, true, true}},
        {14105, 50.00, 365.00, {true, true, true}},    // the forecast
    };
    NoDetalhe(14101, [&] {
        platform::Query& q = *detalhe->Q_Titulo_Pagar;
        ASSERT_EQ(q.recordCount(), 5);
        // The grid's columns, the currency's symbol of each title and the footer's sum of what
        // the note pays.
        QStringList titulos;
        for (const platform::GridColumn& c : detalhe->view_Titulos->columns()) titulos << c.title;
        EXPECT_EQ(titulos, (QStringList{u"Vencimento"_s, u"Título"_s, u"Moeda"_s, u"Mora Diária"_s, u"Multa"_s, u"Valor"_s}));
        EXPECT_EQ(q.field(u"CIFRA"_s).asString(), u"R$"_s);
        EXPECT_EQ(detalhe->view_Titulos->footerText(5), u"515,00"_s);
        Define(true, false, false);
        q.first();
        for (const Linha& l : linhas) {
            SCOPED_TRACE(l.chave);
            EXPECT_EQ(q.field(u"SEQUENCIAL_TITULO_PAGAR"_s).asInteger(), l.chave);
            EXPECT_DOUBLE_EQ(q.field(u"VALOR_TITULO"_s).asFloat(), l.valor);
            EXPECT_DOUBLE_EQ(q.field(u"VALOR_TOTAL"_s).asFloat(), l.total);
            EXPECT_EQ(Botoes(), l.botoes);
            q.next();
        }
        // The ICMS credit on fixed assets (a note without values) and a note not fully
        // distributed: neither modify nor delete on any row.
        for (const bool credito : {true, false}) {
            SCOPED_TRACE(credito ? "credito ativo permanente" : "distribuicao incompleta");
            detalhe->v_credito_icms_ativo_permanente = credito ? 1 : 0;
            detalhe->notaDistribuida_ = credito;
            for (q.first(); !q.eof(); q.next()) {
                const std::array<bool, 3> esperado{true, false, false};
                EXPECT_EQ(Botoes(), esperado) << q.field(u"SEQUENCIAL_TITULO_PAGAR"_s).asInteger();
            }
        }
        detalhe->v_credito_icms_ativo_permanente = 0;
        detalhe->notaDistribuida_ = true;
        // The category: an expense contract with its instalment allows only modify; a category
        // without payables of its own none.
        detalhe->contrato_despesa = 1;
        Define(true, true, true);
        detalhe->controlaBotoesTitulosPagar();
        EXPECT_EQ(Botoes(), (std::array<bool, 3>{false, true, false}));
        detalhe->contrato_despesa = 0;
        detalhe->vObrigatorioTituloPagar = 2;
        Define(true, true, true);
        detalhe->controlaBotoesTitulosPagar();
        EXPECT_EQ(Botoes(), (std::array<bool, 3>{false, false, false}));
        detalhe->vObrigatorioTituloPagar = 0;
    });
}

// A closed note's scrolls leave the commands as the close set them; a note without payables has
// neither modify nor delete, and under an expense contract no command at all.
TEST_F(TitulosPagarJanela, AClosedNoteKeepsItsCommandsAndAnEmptyListHasNone)
{
    for (const std::array<bool, 3>& fixado : {std::array<bool, 3>{true, true, true}, std::array<bool, 3>{false, false, false}}) {
        NoDetalhe(14102, [&] {
            platform::Query& q = *detalhe->Q_Titulo_Pagar;
            ASSERT_EQ(q.recordCount(), 1);
            Define(fixado[0], fixado[1], fixado[2]);
            q.first();
            q.last();
            EXPECT_EQ(Botoes(), fixado);
        });
    }
    NoDetalhe(14103, [&] {
        platform::Query& q = *detalhe->Q_Titulo_Pagar;
        ASSERT_TRUE(q.isEmpty());
        Define(true, true, true);
        detalhe->Q_Titulo_PagarAfterScroll();
        EXPECT_EQ(Botoes(), (std::array<bool, 3>{true, false, false}));
        detalhe->contrato_despesa = 1;
        detalhe->controlaBotoesTitulosPagar();
        EXPECT_EQ(Botoes(), (std::array<bool, 3>{false, false, false}));
        detalhe->contrato_despesa = 0;
    });
}

// A payable moved to company 83, which the test login may not use, is refused before its post with
// the company's message and nothing is written; the same row of company 81 goes, its value the
// title's own and its null charges zeros.
TEST_F(TitulosPagarJanela, APayableOfAForbiddenCompanyIsRefusedBeforeItsPost)
{
    platform::Connection& c = banco();
    const auto linha = [&c] {
        const platform::Result r = c.exec(u"SELECT codigo_empresa, valor, multa, origem, to_char(data_vencimento, 'YYYY-MM-DD') "
                                          u"FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 14104"_s);
        return QStringList{r.value(0, 0).toString(), r.value(0, 1).toString(), r.value(0, 2).toString(), r.value(0, 3).toString(),
                           r.value(0, 4).toString()};
    };
    const QStringList antes = linha();
    const QDate novoVencimento = QDate::currentDate().addDays(40);
    NoDetalhe(14101, [&] {
        platform::Query& q = *detalhe->Q_Titulo_Pagar;
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_TITULO_PAGAR"_s, 14104));
        q.edit();
        q.field(u"CODIGO_EMPRESA"_s).setValue(83);
        q.field(u"DATA_VENCIMENTO"_s).setValue(novoVencimento.startOfDay());
        const qsizetype avisos = roteiro.texts().size();
        EXPECT_THROW(q.post(), platform::Abort);
        ASSERT_EQ(roteiro.texts().size(), avisos + 1);
        EXPECT_EQ(roteiro.texts().last(), u"Empresa não permitida ou não cadastrada!"_s);
        EXPECT_EQ(q.state(), platform::DatasetState::Edit);
        EXPECT_FALSE(q.updatesPending());
        q.cancel();
        EXPECT_EQ(linha(), antes);
        // Company 81 is the user's: the row goes, the title's own VALOR kept.
        q.edit();
        q.field(u"DATA_VENCIMENTO"_s).setValue(novoVencimento.startOfDay());
        q.field(u"MULTA"_s).setValue(QVariant());
        q.post();
        {
            platform::Transaction unidade(c);
            q.applyUpdates();
            unidade.commit();
        }
    });
    EXPECT_EQ(linha(), (QStringList{u"81"_s, u"200"_s, u"0"_s, u"M"_s, novoVencimento.toString(u"yyyy-MM-dd"_s)}));
    c.execute(u"UPDATE tulva_fin.titulo_pagar SET data_vencimento = current_date + 32 WHERE sequencial_titulo_pagar = 14104"_s);
}

} // namespace
} // namespace tulva::test

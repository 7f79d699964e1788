// The detail window's field rules as tables: the identity fields with and without items and
// payables, the lower panel, the tabs the editing switch leaves open, and the F3 keys.
#include "entry_notes/base/ObjetoCustoConta.h"
#include "entry_notes/detail/RegrasCamposDetalhe.h"

#include "platform/Error.h"

#include <Qt>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

using namespace tulva::entry_notes::detail;
using namespace Qt::StringLiterals;
using tulva::entry_notes::ObjetoCustoDaConta;
using tulva::entry_notes::RegraObjetoCusto;

namespace {

TEST(RegrasCamposDetalhe, IdentityFieldsLockOnceTheNoteHasItemsOrPayables)
{
    const struct {
        bool possui, categoria;
        bool campos, numero, somenteLeitura;
    } casos[] = {
        {false, true, true, true, false},
        // The number follows the category field while the note is still empty.
        {false, false, true, false, false},
        {true, true, false, false, true},
        {true, false, false, false, true},
    };
    for (const auto& c : casos) {
        const CamposIdentidade r = HabilitaDesabilitaCampos(c.possui, c.categoria);
        SCOPED_TRACE(testing::Message() << c.possui << c.categoria);
        EXPECT_EQ(r.campos, c.campos);
        EXPECT_EQ(r.numero, c.numero);
        EXPECT_EQ(r.datasSomenteLeitura, c.somenteLeitura);
    }
}

// Only a note being typed consults its key: every other combination of the four leaves the
// panel and its timer off.
TEST(RegrasCamposDetalhe, TheSefazConsultationShowsOnlyForANewTypedNoteWithItsKeyOpen)
{
    for (int m = 0; m < 16; ++m) {
        const bool ativa = m & 1, chave = m & 2, inserindo = m & 4, importada = m & 8;
        EXPECT_EQ(ExibeConsultaChaveAcesso(ativa, chave, inserindo, importada), m == 7) << m;
    }
}

TEST(RegrasCamposDetalhe, TheLedgerAccountFixesFreesOrClearsTheCostObject)
{
    const struct {
        int centro, objetos;
        RegraObjetoCusto regra;
    } casos[] = {
        {1, 1, RegraObjetoCusto::Unico}, {1, 2, RegraObjetoCusto::Livre}, {1, 0, RegraObjetoCusto::Livre},
        {0, 1, RegraObjetoCusto::Limpo}, {0, 0, RegraObjetoCusto::Limpo},
        // A cost-centre flag other than 1 still opens the object, never fixes it.
        {2, 1, RegraObjetoCusto::Livre},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ObjetoCustoDaConta(c.centro, c.objetos), c.regra) << c.centro << ' ' << c.objetos;
}

TEST(RegrasCamposDetalhe, TheAccountsDecisionWritesTheCostObjectAndLocksOrOpensIt)
{
    using tulva::entry_notes::DecideObjetoCusto;
    using tulva::frame::ContaContabil;
    const auto conta = [](bool encontrada, int centro, int objetos, QVariant objeto, QString descricao) {
        ContaContabil c;
        c.encontrada = encontrada;
        c.possuiCentroCusto = centro;
        c.possuiObjetoCusto = objetos;
        c.codigoObjetoCusto = objeto;
        c.descricaoObjetoCusto = descricao;
        return c;
    };
    const QVariant nulo;
    const struct {
        const char* caso;
        ContaContabil conta;
        bool alteravel;
        bool escreve;
        QVariant objeto, descricao;
        std::optional<bool> editavel;
    } casos[] = {
        {"one object fills and locks", conta(true, 1, 1, 77, u"FRIGORIFICO"_s), true, true, 77, u"FRIGORIFICO"_s, false},
        {"one object on a closed note", conta(true, 1, 1, 77, u"FRIGORIFICO"_s), false, true, 77, u"FRIGORIFICO"_s, false},
        {"several objects stay open", conta(true, 1, 3, nulo, {}), true, false, nulo, nulo, true},
        {"several on a closed note untouched", conta(true, 1, 3, nulo, {}), false, false, nulo, nulo, std::nullopt},
        {"cost centre without objects open", conta(true, 1, 0, nulo, {}), true, false, nulo, nulo, true},
        {"no cost centre clears and locks", conta(true, 0, 2, nulo, {}), true, true, nulo, nulo, false},
        {"no account clears and locks", conta(false, 1, 1, 77, u"X"_s), true, true, nulo, nulo, false},
    };
    for (const auto& c : casos) {
        const auto d = DecideObjetoCusto(c.conta, c.alteravel);
        EXPECT_EQ(d.escreve, c.escreve) << c.caso;
        if (c.escreve) {
            EXPECT_EQ(d.objeto, c.objeto) << c.caso;
            EXPECT_EQ(d.objeto.isNull(), c.objeto.isNull()) << c.caso;
            EXPECT_EQ(d.descricao.isNull(), c.descricao.isNull()) << c.caso;
            if (!c.descricao.isNull()) { EXPECT_EQ(d.descricao.toString(), c.descricao.toString()) << c.caso; }
        }
        EXPECT_EQ(d.editavel, c.editavel) << c.caso;
    }
}

TEST(RegrasCamposDetalhe, TheLowerPanelShowsWhileAnyOfItsTabsShows)
{
    for (int mascara = 0; mascara < 8; ++mascara)
        EXPECT_EQ(ExibePageControlInferior(mascara & 1, mascara & 2, mascara & 4), mascara != 0) << mascara;
}

TEST(RegrasCamposDetalhe, TheEditingSwitchLeavesConferenceDivergenceAndItemsOpen)
{
    const std::pair<const char*, bool> abas[] = {{"TabSheetConferencia", false}, {"tbsDivergenciaCompra", false},
                                                 {"TabSheetItens", false},       {"tbsTransporte", true},
                                                 {"tbsContabil", true},          {"tbsEnergia", true},
                                                 {"tabsheetitens", true}};
    for (const auto& [aba, segue] : abas) EXPECT_EQ(AbaSegueEdicaoNota(QString::fromLatin1(aba)), segue) << aba;
    EXPECT_FALSE(EdicaoNotaLigada(QStringLiteral("O")));
    for (const char* s : {"A", "D", "V", "F", "C", "R", "L", ""}) EXPECT_TRUE(EdicaoNotaLigada(QString::fromLatin1(s))) << s;
}

TEST(RegrasCamposDetalhe, F3ClicksALookupOnlyWhileItsButtonIsEnabled)
{
    std::set<std::string> campos;
    for (const TeclaPesquisa& t : TeclasPesquisa()) campos.insert(t.campo);
    EXPECT_EQ(campos, (std::set<std::string>{"DBEdit5", "DBEdit1", "DBEdtCNPJPessoa", "DBEdit28", "DBEdit31", "DBEdit11", "DBEdit13", "DBEdit17", "DBEdit32", "DBEdit19",
                                             "DBEdit22", "DBE_ComissaoEntidade", "DBEdit23", "DBEdit24", "dbNFOrigem", "edtContrato",
                                             "edtParcela", "DBContaCorrente"}));
    // Every field, the commission-closing one too: a closed note's closing link stays as it is.
    for (const TeclaPesquisa& t : TeclasPesquisa()) {
        SCOPED_TRACE(t.campo);
        const QString campo = QString::fromLatin1(t.campo);
        EXPECT_EQ(BotaoDaTecla(campo, Qt::Key_F3, true), QString::fromLatin1(t.botao));
        EXPECT_EQ(BotaoDaTecla(campo, Qt::Key_F3, false), QString());
        EXPECT_EQ(BotaoDaTecla(campo, Qt::Key_F2, true), QString());
        EXPECT_EQ(BotaoDaTecla(campo, Qt::Key_F4, true), QString());
        EXPECT_EQ(BotaoDaTecla(campo, 114, true), QString()); // the old virtual key is no Qt key
    }
    EXPECT_EQ(BotaoDaTecla(QStringLiteral("DBEdit4"), Qt::Key_F3, true), QString());
}

TEST(RegrasCamposDetalhe, RelatedDocumentsTabByTheNotesDocumentsKindSplitAndSituation)
{
    const struct {
        bool possui;
        const char* tipo;
        int rateio;
        const char* situacao;
        bool tipoHab, rateioVis, rateioHab, coluna, aba;
    } casos[] = {
        // With documents the kind and the split stay as they are, whatever the kind.
        {true, "NE", 1, "A", false, true, false, true, true},
        {true, "CT", 0, "D", false, true, false, false, true},
        // Without, the split is offered for entry notes only.
        {false, "NE", 0, "A", true, true, true, false, true},
        {false, "NS", 1, "A", true, false, false, true, true},
        {false, "", 0, "V", true, false, false, false, true},
        // Closed and cancelled notes lock the tab; the others keep it open.
        {false, "NE", 1, "F", true, true, true, true, false},
        {true, "NE", 1, "C", false, true, false, true, false},
        {false, "NE", 1, "R", true, true, true, true, true},
        {false, "NE", 1, "O", true, true, true, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.possui << c.tipo << c.rateio << c.situacao);
        const DocumentosRelacionados r =
            RegraDocumentosRelacionados(c.possui, QString::fromLatin1(c.tipo), c.rateio, QString::fromLatin1(c.situacao));
        EXPECT_EQ(r.tipoHabilitado, c.tipoHab);
        EXPECT_EQ(r.rateioVisivel, c.rateioVis);
        EXPECT_EQ(r.rateioHabilitado, c.rateioHab);
        EXPECT_EQ(r.colunaRateio, c.coluna);
        EXPECT_EQ(r.aba, c.aba);
    }
}

} // namespace

namespace {

TEST(ValorTotalNota, SumsTheValuesInCentsWithNullsAsZero)
{
    using tulva::entry_notes::detail::ValorTotalNota;
    using tulva::entry_notes::detail::ValoresNota;
    struct Caso {
        ValoresNota valores;
        double total;
    };
    const Caso casos[] = {
        {{1000.00, 50.00, 30.00, 20.00, 10.00, 5.00, 0}, 1015.00},
        {{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, 0},
        {{0.1, QVariant(), 0.2, QVariant(), QVariant(), QVariant(), QVariant()}, 0.3}, // exact, not 0.30000000000000004
        {{100.0, 150.0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, -50.0},
        {{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 1234.56}, 1234.56},
        {{QStringLiteral("12.34"), QVariant(), QVariant(), QVariant(), QVariant(), 0.66, QVariant()}, 13.0},
    };
    for (const Caso& c : casos) EXPECT_EQ(ValorTotalNota(c.valores), c.total);
    EXPECT_THROW(ValorTotalNota({QStringLiteral("doze"), {}, {}, {}, {}, {}, {}}), tulva::platform::Error);
    EXPECT_THROW(ValorTotalNota({1e300, {}, {}, {}, {}, {}, {}}), tulva::platform::Error);
}

} // namespace

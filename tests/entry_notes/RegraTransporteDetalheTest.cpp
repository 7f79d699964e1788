// The note's transport rules as tables, without a database: the tab's steps by model, state,
// situation and the category's defaults, the carrier and the modality typed, the carrier proposed
// for a CT-e's participant.
#include "entry_notes/detail/RegraTransporteDetalhe.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::detail;
using namespace Qt::StringLiterals;

namespace {

using T = PassoTransporte::Tipo;

QVariantMap Regra(const char* tipoFrete, QVariant modalidade)
{
    return {{u"TIPO_FRETE"_s, tipoFrete ? QVariant(QString::fromLatin1(tipoFrete)) : QVariant()},
            {u"ID_MODALIDADE_TRANSPORTE"_s, modalidade}};
}

TEST(RegraTransporteDetalhe, TheTabsStepsFollowTheModelTheStateAndTheCategorysDefaults)
{
    const QVariant nulo;
    const struct {
        const char* nome;
        bool aba;
        const char* modelo;
        bool editando;
        const char* situacao;
        std::optional<QVariantMap> regra;
        bool daAbertura;
        bool le;
        QList<PassoTransporte> passos;
    } casos[] = {
        {"hidden tab", false, "57", true, "A", std::nullopt, false, false, {}},
        {"another model always open", true, "55", false, "F", std::nullopt, false, false, {{T::HabilitaCampos, {}}}},
        {"a CT-e in browse", true, "57", false, "A", Regra("F", 7), false, false, {}},
        {"no category row", true, "57", true, "A", std::nullopt, false, true,
         {{T::DesabilitaCampos, {}}, {T::HabilitaCampos, {}}}},
        {"no category row, closed", true, "63", true, "F", std::nullopt, false, true, {{T::DesabilitaCampos, {}}}},
        {"a fixed freight after a change", true, "57", true, "A", Regra("F", nulo), false, true,
         {{T::DesabilitaCampos, {}}, {T::TravaFrete, {}}, {T::EscreveTipoFrete, u"F"_s}, {T::LiberaModalidade, {}}}},
        {"a fixed freight, as opened", true, "57", true, "A", Regra("F", nulo), true, true,
         {{T::DesabilitaCampos, {}}, {T::TravaFrete, {}}, {T::LiberaModalidade, {}}}},
        {"a fixed modality after a change", true, "67", true, "A", Regra(" ", 7), false, true,
         {{T::DesabilitaCampos, {}}, {T::LiberaFrete, {}}, {T::EscreveModalidade, 7}, {T::HabilitaCampos, {}}}},
        {"both fixed on a cancelled note, as opened", true, "57", true, "C", Regra("C", 7), true, true,
         {{T::DesabilitaCampos, {}}, {T::TravaFrete, {}}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaAbaTransporte e;
        e.abaVisivel = c.aba;
        e.modelo = QString::fromLatin1(c.modelo);
        e.editando = c.editando;
        e.situacao = QString::fromLatin1(c.situacao);
        e.regra = c.regra;
        e.categoriaEModeloDaAbertura = c.daAbertura;
        EXPECT_EQ(LeRegraTransporte(e), c.le);
        const QList<PassoTransporte> passos = RegraAbaTransporte(e);
        ASSERT_EQ(passos.size(), c.passos.size());
        for (qsizetype i = 0; i < passos.size(); ++i) {
            EXPECT_EQ(int(passos[i].tipo), int(c.passos[i].tipo)) << i;
            EXPECT_EQ(passos[i].valor, c.passos[i].valor) << i;
        }
    }
}

TEST(RegraTransporteDetalhe, TheCarrierFillsItsVehicleOverTheTypedOneAndAnUnknownOrInactiveOneIsRefused)
{
    const QVariantMap rota{{u"RAZAO_SOCIAL"_s, u"Rodoviário Cerrado Ltda"_s}, {u"PLACA_VEICULO"_s, u"QAB1C23"_s},
                           {u"UF_PLACA"_s, u"MS"_s}, {u"ATIVA"_s, 1}};
    for (const QVariant& nada : {QVariant(), QVariant(0), QVariant(-3), QVariant(u" "_s)}) {
        const SaidaTransportadora s = RegraTransportadora(nada, rota);
        EXPECT_EQ(s.escritas.keys(), QStringList{u"RAZAO_SOCIAL"_s});
        EXPECT_TRUE(s.escritas.value(u"RAZAO_SOCIAL"_s).isNull());
        EXPECT_FALSE(s.naoEncontrada || s.inativa);
    }
    SaidaTransportadora s = RegraTransportadora(8201, rota);
    EXPECT_EQ(s.escritas.value(u"PLACA_VEICULO"_s).toString(), u"QAB1C23"_s);
    EXPECT_EQ(s.escritas.value(u"UF_PLACA"_s).toString(), u"MS"_s);
    EXPECT_EQ(s.escritas.value(u"RAZAO_SOCIAL"_s).toString(), u"Rodoviário Cerrado Ltda"_s);
    EXPECT_FALSE(s.naoEncontrada || s.inativa);
    s = RegraTransportadora(9999, std::nullopt);
    EXPECT_TRUE(s.naoEncontrada);
    EXPECT_TRUE(s.escritas.isEmpty()); // the typed code stays, nothing else changes
    QVariantMap inativa = rota;
    inativa[u"ATIVA"_s] = 0;
    s = RegraTransportadora(8201, inativa);
    EXPECT_TRUE(s.inativa);
}

TEST(RegraTransporteDetalhe, TheModalityShowsThePlateByItsFlagAndClearingItKeepsThePlateShown)
{
    SaidaModalidadeTransporte s = RegraModalidadeTransporte(u"  "_s, std::nullopt);
    EXPECT_FALSE(s.naoEncontrada);
    EXPECT_TRUE(s.escritas.value(u"ID_MODALIDADE_TRANSPORTE"_s).isNull());
    EXPECT_EQ(s.escritas.value(u"UTILIZA_PLACA"_s).toInt(), 0);
    EXPECT_FALSE(s.exibePlaca.has_value());
    s = RegraModalidadeTransporte(u"X"_s, std::nullopt);
    EXPECT_TRUE(s.naoEncontrada);
    EXPECT_TRUE(s.escritas.isEmpty());
    for (const auto& [flag, exibe] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}}) {
        s = RegraModalidadeTransporte(u"R"_s, QVariantMap{{u"ID_MODALIDADE_TRANSPORTE"_s, 7},
                                                           {u"DESCRICAO_MODALIDADE_TRANSP"_s, u"Rodoviário"_s},
                                                           {u"UTILIZA_PLACA"_s, flag}});
        EXPECT_EQ(s.exibePlaca, std::optional<bool>(exibe)) << flag;
        EXPECT_EQ(s.escritas.value(u"ID_MODALIDADE_TRANSPORTE"_s).toInt(), 7);
    }
}

TEST(RegraTransporteDetalhe, ACtesParticipantProposesItsCarrierAskingBeforeReplacingAnExistingNotes)
{
    const auto entrada = [](const char* modelo, QVariant fornecedor, QVariant cliente, bool inserindo, QVariant atual) {
        EntradaPropostaTransportadora e;
        e.modelo = QString::fromLatin1(modelo);
        e.abaVisivel = true;
        e.fornecedor = fornecedor;
        e.cliente = cliente;
        e.fornecedorAnterior = 4082;
        e.inserindo = inserindo;
        e.editando = !inserindo;
        e.transportadoraNota = atual;
        return e;
    };
    const struct {
        const char* nome;
        EntradaPropostaTransportadora e;
        std::optional<QVariant> encontrada;
        std::optional<double> participante;
        bool pergunta;
        std::optional<QVariant> escreve;
        bool limpaRazao, sai;
    } casos[] = {
        {"not a CT-e", entrada("55", 4086, {}, true, {}), 8201, std::nullopt, false, std::nullopt, false, false},
        {"the same participant", entrada("57", 4082, {}, false, 8201), 8201, std::nullopt, false, std::nullopt, false, false},
        {"new note, none yet", entrada("57", 4086, {}, true, {}), 8201, 4086, false, QVariant(8201), false, true},
        {"new note, another", entrada("57", 4086, {}, true, 8202), 8201, 4086, false, QVariant(8201), false, true},
        {"existing note, another: asked", entrada("57", 4086, {}, false, 8202), 8201, 4086, true, QVariant(8201), false, true},
        {"existing note, none: set", entrada("57", 4086, {}, false, {}), 8201, 4086, false, QVariant(8201), false, true},
        {"existing note, the same", entrada("57", 4086, {}, false, 8201), 8201, 4086, false, std::nullopt, false, true},
        {"the customer first", entrada("57", 4086, 981, true, {}), std::nullopt, 981, false, QVariant(), false, true},
        {"participant 0 on a new note", entrada("57", 0, {}, true, 8201), std::nullopt, std::nullopt, false, QVariant(), true,
         false},
        {"participant 0 on an existing note", entrada("57", 0, {}, false, 8201), std::nullopt, std::nullopt, false,
         std::nullopt, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ParticipanteDaProposta(c.e), c.participante);
        const SaidaPropostaTransportadora s = RegraPropostaTransportadora(c.e, c.encontrada);
        EXPECT_EQ(s.pergunta, c.pergunta);
        ASSERT_EQ(s.escreve.has_value(), c.escreve.has_value());
        if (s.escreve) {
            EXPECT_EQ(s.escreve->isNull(), c.escreve->isNull());
            if (!s.escreve->isNull()) { EXPECT_EQ(s.escreve->toInt(), c.escreve->toInt()); }
        }
        EXPECT_EQ(s.limpaRazao, c.limpaRazao);
        EXPECT_EQ(s.saiTransportadora, c.sai);
    }
}

} // namespace

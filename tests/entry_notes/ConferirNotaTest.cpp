// The close and reopen command's rules as tables: the caption's action, the SEFAZ answer's last
// part, when the key and the reception are checked, every refusal in its order with its text and
// kind, the return note's cancelled NF-e, the title-approval decision and the manifest codes.
#include "entry_notes/detail/ConferirNota.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::detail;
using namespace Qt::StringLiterals;

namespace {

TEST(ConferirNota, TheCaptionDecidesTheActionAndTheAnswerShowsItsLastPart)
{
    EXPECT_EQ(AcaoDaLegenda(u"&Fechar Nota"_s), AcaoConferir::Fechar);
    EXPECT_EQ(AcaoDaLegenda(u"&Reabrir Nota"_s), AcaoConferir::Reabrir);
    EXPECT_EQ(AcaoDaLegenda(u"Fechar Nota"_s), AcaoConferir::Reabrir); // only the exact caption closes
    const struct {
        const char* texto;
        const char* trecho;
    } casos[] = {
        {"100|AUTORIZADA", "AUTORIZADA"}, {"a|b|CANCELADA", "CANCELADA"}, {"DENEGADA", "DENEGADA"},
        {"x|", ""},                       {"", ""},                       {"|y", "y"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(UltimoTrechoRetorno(QString::fromUtf8(c.texto)), QString::fromUtf8(c.trecho)) << c.texto;
}

TEST(ConferirNota, TheKeyAndTheReceptionAreCheckedOnlyWhenTheirConditionsHold)
{
    const QString chave = u"35200000000000000000550010000000011000000010"_s;
    EXPECT_TRUE(ConsultaSituacaoSefaz(AcaoConferir::Fechar, 1, u"nfe"_s, chave));
    EXPECT_FALSE(ConsultaSituacaoSefaz(AcaoConferir::Reabrir, 1, u"NFE"_s, chave));
    EXPECT_FALSE(ConsultaSituacaoSefaz(AcaoConferir::Fechar, 0, u"NFE"_s, chave));
    EXPECT_FALSE(ConsultaSituacaoSefaz(AcaoConferir::Fechar, 1, u"NF"_s, chave));
    EXPECT_FALSE(ConsultaSituacaoSefaz(AcaoConferir::Fechar, 1, u"NFE"_s, QString()));
    EXPECT_TRUE(SefazAutoriza(u"1|AUTORIZADA"_s));
    EXPECT_FALSE(SefazAutoriza(u"1|CANCELADA"_s));

    EXPECT_TRUE(ProcuraDivergenciaRecepcao(AcaoConferir::Fechar, true, 0, 1, 0.5));
    EXPECT_FALSE(ProcuraDivergenciaRecepcao(AcaoConferir::Reabrir, true, 0, 1, 0.5));
    EXPECT_FALSE(ProcuraDivergenciaRecepcao(AcaoConferir::Fechar, false, 0, 1, 0.5));
    EXPECT_FALSE(ProcuraDivergenciaRecepcao(AcaoConferir::Fechar, true, 1, 1, 0.5));
    EXPECT_FALSE(ProcuraDivergenciaRecepcao(AcaoConferir::Fechar, true, 0, 0, 0.5));
    EXPECT_FALSE(ProcuraDivergenciaRecepcao(AcaoConferir::Fechar, true, 0, 1, 0));
}

// Each refusal before the pending edits' save, alone and behind the earlier ones: the first in
// the command's order wins, and an import gets the SEFAZ refusal as an error, goes on past a
// reception divergence and past an empty emission date.
TEST(ConferirNota, TheRefusalsBeforeTheSaveComeInTheirOrderWithTheirTexts)
{
    const QString sefaz = u"Nota de Entrada 123, Chave de Acesso K não pode ser fechada, pois encontra-se com a situação na sefaz de: "
                          u"CANCELADA!"_s;
    const QString recepcao = u"Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!"_s;
    const QString api = u"Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro "
                        u"de Manutenção Nota Entrada! "_s;
    const QString regra = u"Atenção! Para continuar escolha a Regra Financeira na aba Dados!"_s;
    const QString data = u"Data de Emissão deve ser preenchida! "_s;
    const struct {
        const char* caso;
        bool importacao, sefazRecusa, recepcao, api, regra, data;
        QString texto; // empty: no refusal
        QMessageBox::Icon tipo;
        bool erroImportacao, divergencia;
    } casos[] = {
        {"nothing", false, false, false, false, false, false, {}, QMessageBox::NoIcon, false, false},
        {"sefaz first", false, true, true, true, true, true, sefaz, QMessageBox::Critical, false, false},
        {"sefaz in an import", true, true, false, false, false, false, sefaz, QMessageBox::Critical, true, false},
        {"reception", false, false, true, true, true, true, recepcao, QMessageBox::Critical, false, false},
        {"reception in an import", true, false, true, false, false, false, {}, QMessageBox::NoIcon, false, true},
        {"import reception then api", true, false, true, true, false, false, api, QMessageBox::Critical, false, true},
        {"api", false, false, false, true, true, true, api, QMessageBox::Critical, false, false},
        {"refund rule", false, false, false, false, true, true, regra, QMessageBox::Warning, false, false},
        {"emission date", false, false, false, false, false, true, data, QMessageBox::Critical, false, false},
        {"emission date in an import", true, false, false, false, false, true, {}, QMessageBox::NoIcon, false, false},
    };
    for (const auto& c : casos) {
        LeiturasAntesGravacao l;
        l.importacao = c.importacao;
        l.notaEntrada = u"123"_s;
        l.chaveAcesso = u"K"_s;
        l.consultouSefaz = true;
        l.retornoSefaz = c.sefazRecusa ? u"9|x|CANCELADA"_s : u"1|AUTORIZADA"_s;
        l.divergenciaRecepcao = c.recepcao;
        l.importadaApi = c.api;
        l.regraFinanceiraFalta = c.regra;
        l.dataEmissaoVazia = c.data;
        const DecisaoAntesGravacao d = DecideAntesGravacao(l);
        EXPECT_EQ(d.recusa.has_value(), !c.texto.isEmpty()) << c.caso;
        if (d.recusa) {
            EXPECT_EQ(d.recusa->texto, c.texto) << c.caso;
            EXPECT_EQ(d.recusa->tipo, c.tipo) << c.caso;
        }
        EXPECT_EQ(d.erroImportacao, c.erroImportacao) << c.caso;
        EXPECT_EQ(d.encontrouDivergencia, c.divergencia) << c.caso;
    }
}

TEST(ConferirNota, TheRefusalsAfterTheSaveComeInTheirOrderWithTheirTexts)
{
    const QString origem = u"Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor Verifique."_s;
    const QString devolucao = u"Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. \nPor favor, verifique!"_s;
    const QString invFechar = u"Atenção! Não é possível Fechar a Nota pois existe o Inventário 77 finalizado com data posterior a data de Entrada da Nota."_s;
    const QString invReabrir = u"Atenção! Não é possível Reabrir a Nota pois existe o Inventário 77 finalizado com data posterior a data de Entrada da Nota."_s;
    const QString apuracao = u"Não é possível reabrir a nota porque a Apuração ICMS/IPI do período está fechada."_s;
    const struct {
        const char* caso;
        AcaoConferir acao;
        const char* origem;
        const char* situacao;
        bool devolucao;
        const char* situacaoDevolucao;
        QVariant inventario;
        QString apuracao;
        bool titulos;
        QString texto;
        bool zeraImportada;
    } casos[] = {
        {"open note closes", AcaoConferir::Fechar, "M", "A", false, "", {}, {}, false, {}, false},
        {"origin A closing", AcaoConferir::Fechar, "A", "A", false, "", {}, {}, false, origem, false},
        {"origin A reopening", AcaoConferir::Reabrir, "A", "F", true, "A", 77, apuracao, true, origem, false},
        {"live return note", AcaoConferir::Reabrir, "M", "F", true, "A", 77, apuracao, true, devolucao, false},
        {"return note without NF-e", AcaoConferir::Reabrir, "M", "F", true, "", {}, {}, false, devolucao, false},
        {"live return note on a close", AcaoConferir::Fechar, "M", "D", true, "A", {}, {}, false, {}, false},
        {"cancelled return note", AcaoConferir::Reabrir, "M", "F", true, "C", {}, {}, false, {}, true},
        {"cancelled return note then inventory", AcaoConferir::Reabrir, "M", "F", true, "C", 77, {}, false, invReabrir, true},
        {"inventory closing", AcaoConferir::Fechar, "M", "A", false, "", 77, apuracao, true, invFechar, false},
        {"inventory reopening", AcaoConferir::Reabrir, "M", "F", false, "", 77, apuracao, true, invReabrir, false},
        {"assessment", AcaoConferir::Reabrir, "M", "F", false, "", {}, apuracao, true, apuracao, false},
        {"assessment ignored on a close", AcaoConferir::Fechar, "M", "A", false, "", {}, apuracao, true, {}, false},
        {"titles", AcaoConferir::Reabrir, "M", "F", false, "", {}, {}, true, kRecusaTitulosAprovados, false},
        {"reopens", AcaoConferir::Reabrir, "D", "F", false, "", {}, {}, false, {}, false},
    };
    for (const auto& c : casos) {
        LeiturasDepoisGravacao l;
        l.acao = c.acao;
        l.origem = QString::fromUtf8(c.origem);
        l.situacao = QString::fromUtf8(c.situacao);
        l.possuiDevolucao = c.devolucao;
        l.situacaoDevolucao = QString::fromUtf8(c.situacaoDevolucao);
        l.inventario = c.inventario;
        l.mensagemApuracao = c.apuracao;
        l.titulosRecusam = c.titulos;
        const DecisaoDepoisGravacao d = DecideDepoisGravacao(l);
        EXPECT_EQ(d.recusa.has_value(), !c.texto.isEmpty()) << c.caso;
        if (d.recusa) {
            EXPECT_EQ(d.recusa->texto, c.texto) << c.caso;
        }
        EXPECT_EQ(d.zeraImportada, c.zeraImportada) << c.caso;
    }
}

TEST(ConferirNota, TitleApprovalsRefuseTheReopeningAsDecided)
{
    EXPECT_TRUE(TitulosAprovacaoAplica(1, u"M"_s));
    EXPECT_TRUE(TitulosAprovacaoAplica(1, u"D"_s));
    EXPECT_TRUE(TitulosAprovacaoAplica(1, u"R"_s));
    EXPECT_FALSE(TitulosAprovacaoAplica(1, u"A"_s));
    EXPECT_FALSE(TitulosAprovacaoAplica(0, u"M"_s));
    const struct {
        const char* caso;
        int aprova, criador;
        bool titulos, necessita, aprovados, hierarquia, recusa;
    } casos[] = {
        {"no title", 0, 0, false, false, true, false, false},
        {"creator 0, approved, none needs", 0, 0, true, false, true, false, true},
        {"creator 0, approved, one needs", 0, 0, true, true, true, false, false},
        {"creator 0, not approved", 0, 0, true, false, false, false, false},
        {"creator 1, needs, approved, no hierarchy", 0, 1, true, true, true, false, true},
        {"creator 1, needs, approved, hierarchy", 0, 1, true, true, true, true, false},
        {"creator 1, none needs", 0, 1, true, false, true, false, false},
        {"creator 1, not approved", 0, 1, true, true, false, false, false},
        {"approved on closing", 1, 0, true, false, true, false, false},
        {"creator 2", 0, 2, true, true, true, false, false},
    };
    for (const auto& c : casos) {
        AprovacaoTitulos a{c.aprova, c.criador, c.titulos, c.necessita, c.aprovados, c.hierarquia};
        EXPECT_EQ(RecusaAprovacaoTitulos(a), c.recusa) << c.caso;
    }
}

TEST(ConferirNota, EitherCodeOfAConfirmationCounts)
{
    EXPECT_TRUE(ManifestoConfirmado(u"1"_s));
    EXPECT_TRUE(ManifestoConfirmado(u"CO"_s));
    EXPECT_FALSE(ManifestoConfirmado(u"2"_s));
    EXPECT_FALSE(ManifestoConfirmado(QString()));
}

} // namespace

// The SEFAZ check of a typed key as a table over every answer of the lookup and of the
// synchronisation, without a database: the key's result, the synchronised flag, the calls made
// and what the panel and the error boxes say.
#include "entry_notes/detail/ConsultaSefazDetalhe.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace tulva;
using namespace tulva::entry_notes::detail;
using tulva::entry_notes::xml_document_service::NFeStruct;
using tulva::entry_notes::xml_document_service::NFeStructArray;

namespace {

const QString kChave = QStringLiteral("50260398765432000155550010000012341000012345");

// Builds an answer holding a single note. The blank put after the key is deliberate: the check has
// to trim the keys it receives before comparing, or none of the notes made here would be
// recognised.
NFeStructArray Nota(const char* situacao, const QString& chave = kChave)
{
    NFeStruct n;
    n.chave = chave + u' ';
    n.situacao = QString::fromUtf8(situacao);
    return {n};
}

// The outside answers in order: a lookup's notes or its failure, a synchronisation's text or its
// failure; what the window was told.
struct Roteiro {
    // An empty optional stands for a call that fails, while an empty array is a call that
    // succeeded and found nothing. The check must treat the two differently, and so must new
    // cases.
    std::vector<std::optional<NFeStructArray>> consultas;
    std::vector<std::optional<QString>> sincronizacoes;
    bool semParametros = false;
    int consultou = 0, sincronizou = 0;
    QStringList filtros, periodos, caixas;
    std::vector<ExibicaoSefaz> exibido;

    // The functions returned keep a pointer to this object and write into it. The Roteiro
    // therefore has to stay in place and outlive the check that uses them.
    ServicosSefaz servicos()
    {
        ServicosSefaz s;
        s.parametros = [this] {
            if (semParametros) throw platform::Error(QStringLiteral("Atenção! Host não configurado para CNPJ 12345678000190"));
            return ServicosSefaz::Parametros{QStringLiteral("12345678000190"), QStringLiteral("G"), QStringLiteral("|")};
        };
        s.consulta = [this](const QString& inicio, const QString& fim, const QString& filtro) {
            filtros << filtro;
            periodos << inicio + u'-' + fim;
            // The counter moves before the failure is thrown, so a failed call counts as made. A
            // call beyond the end of the script makes at() throw std::out_of_range, which the
            // table test does not catch, so an unexpected extra call fails the test.
            const auto r = consultas.at(consultou++);
            if (!r) throw platform::Error(QStringLiteral("O serviço não respondeu."));
            return *r;
        };
        s.sincroniza = [this] {
            const auto r = sincronizacoes.at(sincronizou++);
            if (!r) throw platform::Error(QStringLiteral("A resposta chegou cortada."));
            return *r;
        };
        // The states are only recorded, so a requested pause costs no time and their order can be
        // examined afterwards.
        s.exibe = [this](const ExibicaoSefaz& e) { exibido.push_back(e); };
        s.caixaErro = [this](const QString& t) { caixas << t; };
        return s;
    }
};

} // namespace

TEST(ConsultaSefaz, EveryAnswerOfTheLookupAndTheSynchronisation)
{
    using Icone = ExibicaoSefaz::Icone;
    // The two lookup answers that are easy to confuse get names: nada was answered without notes
    // and leads on to a synchronisation, falha did not answer and ends the check with an error.
    const std::optional<NFeStructArray> nada = NFeStructArray{};
    const std::optional<NFeStructArray> falha;
    const QString naoLocalizada = QStringLiteral("Nota não localizada na SEFAZ! Tente a opção Sincronizar!");
    const struct Caso {
        const char* nome;
        std::vector<std::optional<NFeStructArray>> consultas;
        std::vector<std::optional<QString>> sincronizacoes;
        const char* erro;          // ErroChaveAcessoSefaz after the check
        bool lancou;               // the check raised to the user
        int consultas_, sincronizacoes_;
        QString ultimoTexto;       // the last text the label showed
        Icone icone;               // the last icon shown
        int caixas;
    } casos[] = {
        {"authorised at once", {Nota("AUTORIZADA")}, {}, "N", false, 1, 0, {}, Icone::Ok, 0},
        {"cancelled", {Nota("CANCELADA")}, {}, "CANCELADA", false, 1, 0, QStringLiteral("Nota CANCELADA na SEFAZ!"), Icone::Erro, 1},
        {"denied names its situation", {Nota("DENEGADA")}, {}, "DENEGADA", false, 1, 0, QStringLiteral("Nota DENEGADA na SEFAZ!"), Icone::Erro, 1},
        {"the last note of the key wins", {NFeStructArray{Nota("CANCELADA").first(), Nota("AUTORIZADA").first()}}, {}, "N", false, 1, 0,
         QStringLiteral("Nota CANCELADA na SEFAZ!"), Icone::Ok, 1},
        {"absent, 137, then found", {nada, Nota("AUTORIZADA")}, {QStringLiteral("137|Nenhum documento localizado|")}, "N", false, 2, 1,
         QStringLiteral("Sincronismo OK. Não existem mais documentos para sincronizar."), Icone::Ok, 0},
        {"absent, 138, then found cancelled", {nada, Nota("CANCELADA")}, {QStringLiteral("138|Documento(s) localizado(s)|")}, "CANCELADA",
         false, 2, 1, QStringLiteral("Nota CANCELADA na SEFAZ!"), Icone::Erro, 1},
        {"absent, 137, still absent", {nada, nada}, {QStringLiteral("137|x|")}, "NÃO LOCALIZADA", false, 2, 1, naoLocalizada, Icone::Erro, 1},
        {"notes of another key verify nothing", {Nota("AUTORIZADA", kChave.left(43) + u'9'), nada}, {QStringLiteral("137|x|")},
         "NÃO LOCALIZADA", false, 2, 1, naoLocalizada, Icone::Erro, 1},
        {"656 stops", {nada}, {QStringLiteral("656|Rejeicao: Consumo Indevido|")}, "NÃO LOCALIZADA", false, 1, 1,
         QStringLiteral("Consumo indevido, tente mais tarde."), Icone::Nenhum, 0},
        {"authentication exception", {nada}, {QStringLiteral("EXCEPTION,EspdAPIWebAuthenticationException,Usuário inválido")},
         "NÃO LOCALIZADA", false, 1, 1, QStringLiteral("Usuário inválido"), Icone::Erro, 0},
        {"another exception kept whole", {nada}, {QStringLiteral("EXCEPTION|EErro|Falhou")}, "NÃO LOCALIZADA", false, 1, 1,
         QStringLiteral("EXCEPTION|EErro|Falhou"), Icone::Erro, 0},
        {"an answer of no code, its fields on lines", {nada}, {QStringLiteral("999|Serviço paralisado|")}, "NÃO LOCALIZADA", false, 1, 1,
         QStringLiteral("999\nServiço paralisado\n"), Icone::Erro, 0},
        {"a cut synchronisation fails", {nada}, {std::nullopt}, "NÃO LOCALIZADA", true, 1, 1,
         QStringLiteral("Enviando solicitação a Sefaz...(esse processo demora um pouco)"), Icone::Nenhum, 0},
        {"a failed lookup fails", {falha}, {}, "NÃO LOCALIZADA", true, 1, 0, {}, Icone::Nenhum, 0},
        {"the lookup after the synchronisation fails", {nada, falha}, {QStringLiteral("137|x|")}, "NÃO LOCALIZADA", true, 2, 1,
         QStringLiteral("Sincronismo OK. Não existem mais documentos para sincronizar."), Icone::Nenhum, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case works on its own copies of the answers and with counters at zero. The two
        // lists go in by position, so they must stay the first two members of Roteiro, in this
        // order.
        Roteiro r{c.consultas, c.sincronizacoes};
        ConsultaSefaz sefaz;
        bool lancou = false;
        try {
            // The key is passed with blanks around it, and the filter compared below must hold it
            // without them. The entry date comes before the emission date in the call, while the
            // period sent runs from emission to entry.
            sefaz.Verifica(QStringLiteral("  ") + kChave + u' ', QDate(2026, 3, 16), QDate(2026, 3, 1), r.servicos());
        } catch (const platform::Error&) {
            // The exception reaches the user, yet the object must still hold a result. The checks
            // after it expect the key to be marked as not found, not as accepted.
            lancou = true;
        }
        EXPECT_EQ(sefaz.erro, QString::fromUtf8(c.erro));
        EXPECT_EQ(lancou, c.lancou);
        EXPECT_EQ(r.consultou, c.consultas_);
        EXPECT_EQ(r.sincronizou, c.sincronizacoes_);
        EXPECT_EQ(r.caixas.size(), c.caixas);
        // Replays the recorded states as the panel would show them, since a single state may carry
        // only a part of what is seen.
        QString ultimo;
        Icone icone = Icone::Nenhum;
        for (const ExibicaoSefaz& e : r.exibido) {
            // A state without text leaves the earlier text standing. That is why the case with two
            // notes of one key ends with the text of the cancelled note beside the Ok icon of the
            // authorised one.
            if (!e.texto.isEmpty()) ultimo = e.texto;
            // No icon means "unchanged" in an ordinary state but "cleared" in one that also
            // touches the label, so the label flag has to be looked at as well.
            if (e.icone != Icone::Nenhum || e.rotulo) icone = e.icone;
        }
        EXPECT_EQ(ultimo, c.ultimoTexto);
        EXPECT_EQ(icone, c.icone);
        // Every case makes at least one lookup, so these two loops are never empty.
        for (const QString& f : r.filtros) EXPECT_EQ(f, QStringLiteral(" chave like '") + kChave + u'\'') << "the key trimmed";
        for (const QString& p : r.periodos) EXPECT_EQ(p, "01/03/2026-16/03/2026") << "from the emission to the entry";
    }
}

TEST(ConsultaSefaz, ColoursPausesAndBoxes)
{
    using Cor = ExibicaoSefaz::Cor;
    // One run that passes through every stage: nothing found, synchronised with 137, then found
    // cancelled. It gives four states in this order: the emptied label, the sending text in black,
    // the result of the synchronisation in blue and the cancellation in red.
    Roteiro r{{NFeStructArray{}, Nota("CANCELADA")}, {QStringLiteral("137|x|")}};
    ConsultaSefaz sefaz;
    // The empty braces are a null date, meaning that no emission date was typed. Fifteen days back
    // from 16/03 is 01/03, and the lookup after the synchronisation must use the same period as
    // the first.
    sefaz.Verifica(kChave, QDate(2026, 3, 16), {}, r.servicos());
    ASSERT_EQ(r.exibido.size(), 4u);
    EXPECT_TRUE(r.exibido[0].rotulo && r.exibido[0].texto.isEmpty()) << "the label shown, emptied, as the synchronisation starts";
    EXPECT_EQ(r.exibido[1].cor, Cor::Preta);
    EXPECT_FALSE(r.exibido[1].pausa);
    EXPECT_EQ(r.exibido[2].cor, Cor::Azul);
    EXPECT_TRUE(r.exibido[2].pausa) << "a pause before a coloured text";
    EXPECT_EQ(r.exibido[3].cor, Cor::Vermelha);
    EXPECT_EQ(r.periodos, QStringList({"01/03/2026-16/03/2026", "01/03/2026-16/03/2026"})) << "no emission date: the 15 days before the entry";
    ASSERT_EQ(r.caixas.size(), 1);
    EXPECT_EQ(r.caixas[0], "Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!");

    // Still absent after the synchronisation: the box sends the user to the synchronisation, the flag cleared.
    Roteiro ausente{{NFeStructArray{}, NFeStructArray{}}, {QStringLiteral("138|x|")}};
    ConsultaSefaz outra;
    outra.Verifica(kChave, QDate(2026, 3, 16), QDate(2026, 3, 10), ausente.servicos());
    // Clearing the flag is what lets the same object synchronise on the next check, as the second
    // call below shows.
    EXPECT_FALSE(outra.sincronizou);
    ASSERT_EQ(ausente.caixas.size(), 1);
    EXPECT_EQ(ausente.caixas[0], "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\n"
                                 "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\n"
                                 "\"Sincronizar com SEFAZ\" e repita a operação! ");
    // A second check synchronises again.
    ausente.consultas.push_back(NFeStructArray{});
    ausente.consultas.push_back(Nota("AUTORIZADA"));
    ausente.sincronizacoes.push_back(QStringLiteral("137|x|"));
    outra.Verifica(kChave, QDate(2026, 3, 16), QDate(2026, 3, 10), ausente.servicos());
    EXPECT_EQ(ausente.sincronizou, 2);
    EXPECT_EQ(outra.erro, "N");
}

TEST(ConsultaSefaz, KeysThatAreNotSentAndMissingSettings)
{
    // Only 44 digits go into the filter text: any other key stays unverified without a call.
    for (const QString& chave : {kChave.left(43), kChave.left(43) + u'\'', kChave + u'1', QStringLiteral("5026' OR 1=1 --")}) {
        SCOPED_TRACE(chave.toStdString());
        // The script is empty, so a call that was made after all would throw as well as be
        // counted.
        Roteiro r;
        ConsultaSefaz sefaz;
        sefaz.Verifica(chave, QDate(2026, 3, 16), {}, r.servicos());
        EXPECT_EQ(sefaz.erro, "NÃO LOCALIZADA");
        EXPECT_EQ(r.consultou + r.sincronizou, 0);
        ASSERT_EQ(r.exibido.size(), 1u);
        EXPECT_EQ(r.exibido[0].texto, "Chave de Acesso deve possuir 44 dígitos");
    }
    // An empty key: nothing at all.
    Roteiro vazio;
    ConsultaSefaz semChave;
    // Blanks are trimmed away first, so this counts as no key. It gives the same result as an
    // authorised note and shows nothing, unlike a wrong key, which is reported.
    semChave.Verifica(QStringLiteral("   "), QDate(2026, 3, 16), {}, vazio.servicos());
    EXPECT_EQ(semChave.erro, "N");
    EXPECT_TRUE(vazio.exibido.empty());
    // Missing settings end the check and the synchronisation unverified.
    for (bool sincroniza : {false, true}) {
        Roteiro r;
        // The settings are read before the first outside call, so both entry points fail with no
        // call made. The key must already be marked as not found when the exception leaves them,
        // or the result of an unfinished check could pass for a good one.
        r.semParametros = true;
        ConsultaSefaz sefaz;
        EXPECT_THROW(sincroniza ? sefaz.Sincroniza(kChave, QDate(2026, 3, 16), {}, r.servicos())
                                : sefaz.Verifica(kChave, QDate(2026, 3, 16), {}, r.servicos()),
                     platform::Error);
        EXPECT_EQ(sefaz.erro, "NÃO LOCALIZADA");
        EXPECT_EQ(r.consultou + r.sincronizou, 0);
    }
    // Called directly, because Verifica lets only 44 digits through and the doubling of a quote
    // could not be seen that way: a'b goes into the text as a''b.
    EXPECT_EQ(ConsultaSefaz::Filtro(QStringLiteral("a'b")), " chave like 'a''b'");
}

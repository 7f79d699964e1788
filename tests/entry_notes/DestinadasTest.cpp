// The destined documents' manifest on real PostgreSQL through the manifest stand-in of the
// package: the events and justifications sent, each answer's lines, and a connection lost in the
// middle of a run (the keys before it kept, the failing key and the rest named).
#include "entry_notes/list/EnvioDestinadas.h"
#include "frame/FrameTestSupport.h"
#include "platform/Connection.h"
#include "platform/DatabaseError.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::entry_notes::list;
using namespace Qt::StringLiterals;

namespace {

using C = CorResultado;

class Destinadas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(81);
        test::SemeiaSeFaltar(*banco, {"notas_entrada", "destinadas_nota_entrada"},
                             u"SELECT count(*) FROM tulva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 14161"_s);
    }
    void SetUp() override
    {
        // A new session for each test: the settings made with set_config last as long as their
        // session, and two tests end with a lost connection.
        banco = test::SessaoPreparada(81);
        // The tests count events from zero, so the history of these keys must go first.
        banco->execute(uR"(DELETE FROM tulva_nfe.historico_manifesto
                            WHERE chave_acesso IN (SELECT chave FROM tulva_fis.mde_consultaretorno
                                                    WHERE id_mdeconsultaretorno BETWEEN 14161 AND 14168))"_s);
        // The download's rows as the seed left them.
        banco->execute(uR"(DELETE FROM tulva_fis.mde_xmlnfe
                            WHERE id_mde_xmlnfe <> 141660
                              AND chave IN (SELECT chave FROM tulva_fis.mde_consultaretorno
                                             WHERE id_mdeconsultaretorno BETWEEN 14161 AND 14168))"_s);
        // Only 14166 goes back to exported, which the download test needs to see it reported
        // without a request.
        banco->execute(uR"(UPDATE tulva_fis.mde_consultaretorno
                              SET xml_download = CASE WHEN id_mdeconsultaretorno = 14166 THEN 'S' ELSE 'N' END,
                                  xml_exportado = CASE WHEN id_mdeconsultaretorno = 14166 THEN 'S' ELSE 'N' END,
                                  arquivo_xml_invalido = 'N'
                            WHERE id_mdeconsultaretorno BETWEEN 14161 AND 14168)"_s);
    }
    // Apart from the CT-e 14164, the marked rows differ only in their key, so differing download
    // results come from the stored rows and the service's answers.
    LinhaMarcada Marcada(int id)
    {
        return {Chave(id), id == 14164 ? u"CTE"_s : u"NFE"_s, u"AUTORIZADA"_s, u"N"_s};
    }
    // The stored documents of a key, read on a connection of its own.
    int Documentos(const QString& chave)
    {
        auto outro = test::SessaoPreparada(81);
        return outro->scalar(u"SELECT count(*) FROM tulva_fis.mde_xmlnfe WHERE chave = :chave"_s, {{u"chave"_s, chave}}).toInt();
    }
    // Reads on banco, so a test that drops the connection must fetch its keys before sending.
    QString Chave(int id)
    {
        return banco->scalar(u"SELECT chave FROM tulva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = :id"_s, {{u"id"_s, id}})
            .toString();
    }
    // The key's events as "type/justification/answer", oldest first, read on a connection of its own.
    QStringList Historico(const QString& chave)
    {
        auto outro = test::SessaoPreparada(81);
        // A null justification reads "-", which keeps it apart from an empty one:
        // "1/-/AUTORIZADA," against "1//AUTORIZADA,".
        const platform::Result r = outro->exec(uR"(
            SELECT evento, COALESCE(justificativa, '-'), webservice_retorno FROM tulva_nfe.historico_manifesto
             WHERE chave_acesso = :chave ORDER BY id_historico_manifesto)"_s,
                                               {{u"chave"_s, chave}});
        QStringList linhas;
        for (int i = 0; i < r.rowCount(); ++i)
            linhas.append(r.value(i, 0).toString() + u'/' + r.value(i, 1).toString() + u'/' + r.value(i, 2).toString());
        return linhas;
    }
    // The log is returned only on a normal end. A test that expects an exception calls
    // EnviaManifesto directly, with a log of its own that outlives the throw.
    QList<LinhaResultado> Envia(const PedidoManifesto& pedido)
    {
        QList<LinhaResultado> log;
        EnviaManifesto(*banco, pedido, [&](const LinhaResultado& l) { log.append(l); });
        return log;
    }
    std::unique_ptr<platform::Connection> banco;
};

TEST_F(Destinadas, NfeKeysAreManifestedEachWithItsLinesAndASecondSendIsADuplicate)
{
    const QString a = Chave(14161), b = Chave(14162);
    // "Confirmação da Operação": type "1", the typed justification not sent.
    const PedidoManifesto pedido{u"NFE"_s, 1, u"não vai"_s, {a, u"  "_s, b}, 81};
    const LinhaResultado sucesso{u"Operação executada com sucesso!"_s, C::Verde};
    const LinhaResultado enviando{u"Enviando MDe a Sefaz..."_s, C::Azul};
    // Three lines for each key; the blank entry between the two gives none, so three entries make
    // six lines.
    EXPECT_EQ(Envia(pedido), (QList<LinhaResultado>{{u"Chave: "_s + a, C::Preto}, enviando, sucesso,
                                                    {u"Chave: "_s + b, C::Preto}, enviando, sucesso}));
    EXPECT_EQ(Historico(a), QStringList{u"1/-/AUTORIZADA,"_s});
    EXPECT_EQ(Historico(b), QStringList{u"1/-/AUTORIZADA,"_s});

    const QList<LinhaResultado> segunda = Envia({u"NFE"_s, 1, {}, {a}, 81});
    EXPECT_EQ(segunda.last(), (LinhaResultado{u"Essa operação já foi executada!"_s, C::Verde}));
    // The repeated event is recorded too, although its line says it was already done.
    EXPECT_EQ(Historico(a).size(), 2);

    // "Desconhecimento da Operação" takes its justification.
    Envia({u"NFE"_s, 2, u"Mercadoria não encomendada"_s, {b}, 81});
    // The request carries a position, not the stored type: in these tests position 0 is stored as
    // 2, 1 as 1 and 2 as 3.
    EXPECT_EQ(Historico(b).last(), u"3/Mercadoria não encomendada/AUTORIZADA,"_s);
}

TEST_F(Destinadas, ACteDisagreementIsSentAsTypeOneWithItsJustificationAndNoProgressLines)
{
    const QString cte = Chave(14164);
    const QList<LinhaResultado> log = Envia({u"CTE"_s, kEventoDesacordo, u"Frete cobrado em duplicidade"_s, {cte}, 81});
    EXPECT_EQ(log, (QList<LinhaResultado>{{u"Operação executada com sucesso!"_s, C::Verde}}));
    // Type 1 is also what an NF-e's confirmation stores, so the number alone does not tell the two
    // events apart.
    EXPECT_EQ(Historico(cte), QStringList{u"1/Frete cobrado em duplicidade/AUTORIZADA,"_s});
}

TEST_F(Destinadas, EachAnswerOfTheServiceGivesItsLine)
{
    const QString chave = Chave(14163);
    // An answer starting with AUTORIZADA becomes the fixed success text, whatever follows the bar;
    // the others, the unknown one included, are shown whole in red.
    const struct {
        const char* retorno;
        LinhaResultado linha;
    } casos[] = {
        {"REJEITADA|596 Evento apresentado fora do prazo", {u"REJEITADA|596 Evento apresentado fora do prazo"_s, C::Vermelho}},
        {"EXCEPTION ao consultar a Sefaz", {u"EXCEPTION ao consultar a Sefaz"_s, C::Vermelho}},
        {"AUTORIZADA|135 Evento registrado", {u"Operação executada com sucesso!"_s, C::Verde}},
        {"Serviço paralisado momentaneamente", {u"Serviço paralisado momentaneamente"_s, C::Vermelho}},
    };
    for (const auto& c : casos) {
        // The false makes the setting outlive its own statement, so the send that follows sees it;
        // each round overwrites the last.
        banco->execute(u"SELECT set_config('tulva.mde_retorno', :r, false)"_s, {{u"r"_s, QString::fromUtf8(c.retorno)}});
        const QList<LinhaResultado> log = Envia({u"NFE"_s, 0, {}, {chave}, 81});
        ASSERT_EQ(log.size(), 3) << c.retorno;
        EXPECT_EQ(log.last(), c.linha) << c.retorno;
        // The answer is stored as received, even a rejection. The rounds share one key and their
        // events pile up, so only the newest is compared.
        EXPECT_EQ(Historico(chave).last(), u"2/-/"_s + QString::fromUtf8(c.retorno)) << c.retorno;
    }
}

TEST_F(Destinadas, ALostConnectionKeepsTheKeysBeforeItAndNamesTheKeyAndTheKeysNotSent)
{
    const QString a = Chave(14161), b = Chave(14162), c = Chave(14163);
    banco->execute(u"SELECT set_config('tulva.mde_queda', :k, false)"_s, {{u"k"_s, b}});
    QList<LinhaResultado> log;
    EXPECT_THROW(EnviaManifesto(*banco, {u"NFE"_s, 0, {}, {a, b, c}, 81}, [&](const LinhaResultado& l) { log.append(l); }),
                 platform::DatabaseError);
    // Three lines for the first key (0 to 2), two for the second before it fails (3 and 4), its
    // failure (5) and the keys left (6).
    ASSERT_EQ(log.size(), 7);
    EXPECT_EQ(log.at(2), (LinhaResultado{u"Operação executada com sucesso!"_s, C::Verde}));
    EXPECT_EQ(log.at(3).texto, u"Chave: "_s + b);
    // Only the start is compared, since the error's own text follows it.
    EXPECT_TRUE(log.at(5).texto.startsWith(u"Falha na chave "_s + b + u": "_s)) << log.at(5).texto.toStdString();
    EXPECT_EQ(log.at(5).cor, C::Vermelho);
    EXPECT_EQ(log.at(6), (LinhaResultado{u"Chaves não enviadas: "_s + c, C::Vermelho}));
    // Seen from another connection after the throw, so the first key's event was committed by
    // itself and not undone with the run.
    EXPECT_EQ(Historico(a), QStringList{u"2/-/AUTORIZADA,"_s});
    EXPECT_TRUE(Historico(b).isEmpty());
    EXPECT_TRUE(Historico(c).isEmpty());
}

TEST_F(Destinadas, EachKeyIsDownloadedUnlessExportedAndReportsItsState)
{
    const LinhaResultado naoEncontrado{u"Nenhum documento Encontrado."_s, C::Vermelho};
    // solicitada tells whether a request line comes before the result, documentos how many XML
    // rows the key ends with. A red result may still leave a row, as 14165 and 14167 do.
    const struct {
        int id;
        bool solicitada;
        LinhaResultado linha;
        int documentos;
    } casos[] = {
        {14161, true, {u"XML exportado com sucesso!"_s, C::Verde}, 1},
        {14162, true,
         {u"XML Autorizado o uso da NF-e e importado com falha na exportação do arquivo,aguarde alguns minutos e solicite novamente."_s,
          C::Roxo},
         1},
        // The service does not hold it: still no XML row.
        {14163, true, naoEncontrado, 0},
        {14165, true, {u"XML não disponível ou com mais 6 meses de emissão."_s, C::Vermelho}, 1},
        // Already exported: only reported.
        {14166, false, {u"XML exportado com sucesso!"_s, C::Verde}, 1},
        {14167, true, {u"XML não disponível!"_s, C::Vermelho}, 1},
    };
    QList<LinhaMarcada> marcadas;
    for (const auto& c : casos) marcadas.append(Marcada(c.id));
    QList<LinhaResultado> log;
    QList<int> posicoes;
    EXPECT_TRUE(BaixaXmls(*banco, marcadas, 81, [&](const LinhaResultado& l) { log.append(l); }, [&](int p) { posicoes.append(p); }));
    // The position is reported for every marked row, the already exported one included.
    EXPECT_EQ(posicoes, (QList<int>{0, 1, 2, 3, 4, 5}));
    // Walks the log by hand because a requested key takes two lines and the exported one a single
    // line: 5 x 2 + 1 = 11, then the closing line.
    qsizetype n = 0;
    for (const auto& c : casos) {
        const QString chave = Chave(c.id);
        if (c.solicitada) {
            ASSERT_LT(n, log.size());
            EXPECT_EQ(log.at(n++), (LinhaResultado{u"Solicitando XML a Sefaz da chave'"_s + chave + u"'. Aguarde..."_s, C::Azul})) << c.id;
        }
        ASSERT_LT(n, log.size());
        EXPECT_EQ(log.at(n++), c.linha) << c.id;
        EXPECT_EQ(Documentos(chave), c.documentos) << c.id;
    }
    ASSERT_EQ(log.size(), n + 1);
    EXPECT_EQ(log.last(),
              (LinhaResultado{u"Pelo menos um XML foi recebido, atualize a pesquisa (F3), e importe Notas de Entrada."_s, C::Azul}));

    // Without a received key, no closing line.
    log.clear();
    EXPECT_FALSE(BaixaXmls(*banco, {Marcada(14163)}, 81, [&](const LinhaResultado& l) { log.append(l); }));
    EXPECT_EQ(log.last(), naoEncontrado);
}

TEST_F(Destinadas, ADownloadCutByALostConnectionKeepsTheKeysBeforeIt)
{
    const QString a = Chave(14161), b = Chave(14162), c = Chave(14163);
    banco->execute(u"SELECT set_config('tulva.mde_queda', :k, false)"_s, {{u"k"_s, b}});
    QList<LinhaResultado> log;
    EXPECT_THROW(BaixaXmls(*banco, {Marcada(14161), Marcada(14162), Marcada(14163)}, 81,
                           [&](const LinhaResultado& l) { log.append(l); }),
                 platform::DatabaseError);
    // Two lines for the first key, the second's request (2), its failure (3) and the keys left
    // (4).
    ASSERT_EQ(log.size(), 5);
    EXPECT_EQ(log.at(1), (LinhaResultado{u"XML exportado com sucesso!"_s, C::Verde}));
    EXPECT_TRUE(log.at(3).texto.startsWith(u"Falha na chave "_s + b + u": "_s)) << log.at(3).texto.toStdString();
    EXPECT_EQ(log.at(4), (LinhaResultado{u"Chaves não enviadas: "_s + c, C::Vermelho}));
    EXPECT_EQ(Documentos(a), 1);
    // The failing key leaves no partial document behind.
    EXPECT_EQ(Documentos(b), 0);
}

} // namespace

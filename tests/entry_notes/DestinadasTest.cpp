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
        banco = test::SessaoPreparada(81);
        banco->execute(uR"(DELETE FROM tulva_nfe.historico_manifesto
                            WHERE chave_acesso IN (SELECT chave FROM tulva_fis.mde_consultaretorno
                                                    WHERE id_mdeconsultaretorno BETWEEN 14161 AND 14164))"_s);
    }
    QString Chave(int id)
    {
        return banco->scalar(u"SELECT chave FROM tulva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = :id"_s, {{u"id"_s, id}})
            .toString();
    }
    // The key's events as "type/justification/answer", oldest first, read on a connection of its own.
    QStringList Historico(const QString& chave)
    {
        auto outro = test::SessaoPreparada(81);
        const platform::Result r = outro->exec(uR"(
            SELECT evento, COALESCE(justificativa, '-'), webservice_retorno FROM tulva_nfe.historico_manifesto
             WHERE chave_acesso = :chave ORDER BY id_historico_manifesto)"_s,
                                               {{u"chave"_s, chave}});
        QStringList linhas;
        for (int i = 0; i < r.rowCount(); ++i)
            linhas.append(r.value(i, 0).toString() + u'/' + r.value(i, 1).toString() + u'/' + r.value(i, 2).toString());
        return linhas;
    }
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
    EXPECT_EQ(Envia(pedido), (QList<LinhaResultado>{{u"Chave: "_s + a, C::Preto}, enviando, sucesso,
                                                    {u"Chave: "_s + b, C::Preto}, enviando, sucesso}));
    EXPECT_EQ(Historico(a), QStringList{u"1/-/AUTORIZADA,"_s});
    EXPECT_EQ(Historico(b), QStringList{u"1/-/AUTORIZADA,"_s});

    const QList<LinhaResultado> segunda = Envia({u"NFE"_s, 1, {}, {a}, 81});
    EXPECT_EQ(segunda.last(), (LinhaResultado{u"Essa operação já foi executada!"_s, C::Verde}));
    EXPECT_EQ(Historico(a).size(), 2);

    // "Desconhecimento da Operação" takes its justification.
    Envia({u"NFE"_s, 2, u"Mercadoria não encomendada"_s, {b}, 81});
    EXPECT_EQ(Historico(b).last(), u"3/Mercadoria não encomendada/AUTORIZADA,"_s);
}

TEST_F(Destinadas, ACteDisagreementIsSentAsTypeOneWithItsJustificationAndNoProgressLines)
{
    const QString cte = Chave(14164);
    const QList<LinhaResultado> log = Envia({u"CTE"_s, kEventoDesacordo, u"Frete cobrado em duplicidade"_s, {cte}, 81});
    EXPECT_EQ(log, (QList<LinhaResultado>{{u"Operação executada com sucesso!"_s, C::Verde}}));
    EXPECT_EQ(Historico(cte), QStringList{u"1/Frete cobrado em duplicidade/AUTORIZADA,"_s});
}

TEST_F(Destinadas, EachAnswerOfTheServiceGivesItsLine)
{
    const QString chave = Chave(14163);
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
        banco->execute(u"SELECT set_config('tulva.mde_retorno', :r, false)"_s, {{u"r"_s, QString::fromUtf8(c.retorno)}});
        const QList<LinhaResultado> log = Envia({u"NFE"_s, 0, {}, {chave}, 81});
        ASSERT_EQ(log.size(), 3) << c.retorno;
        EXPECT_EQ(log.last(), c.linha) << c.retorno;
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
    ASSERT_EQ(log.size(), 7);
    EXPECT_EQ(log.at(2), (LinhaResultado{u"Operação executada com sucesso!"_s, C::Verde}));
    EXPECT_EQ(log.at(3).texto, u"Chave: "_s + b);
    EXPECT_TRUE(log.at(5).texto.startsWith(u"Falha na chave "_s + b + u": "_s)) << log.at(5).texto.toStdString();
    EXPECT_EQ(log.at(5).cor, C::Vermelho);
    EXPECT_EQ(log.at(6), (LinhaResultado{u"Chaves não enviadas: "_s + c, C::Vermelho}));
    EXPECT_EQ(Historico(a), QStringList{u"2/-/AUTORIZADA,"_s});
    EXPECT_TRUE(Historico(b).isEmpty());
    EXPECT_TRUE(Historico(c).isEmpty());
}

} // namespace

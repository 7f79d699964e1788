// The CT-e lifecycle headless on real PostgreSQL against the emission server's stand-in, on the
// CT-e of seed cte_tx2: the batch (authorised, rejected, denied), a batch every CT-e fails, the
// single path in grid order, automatic numbering, the NF-e pairing, resolve (paralysed, rejected,
// already authorised, cancelled at the server), cancellation (101, 135, 218, the refusals, a CT-e
// issued outside the system), the stored and exported XML against the published schemas, status.
#include "fiscal_docs/cte/CicloCTe.h"

#include "frame/Sessao.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Error.h"
#include "platform/XmlSchema.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using namespace tulva::fiscal_docs::cte;
using Documento = host::ServicoEmissaoLocal::Documento;

namespace {

// Literals with accents are UTF-8 in the source and must be decoded as such to compare equal with
// text from the database or the progress box.
QString U(const char* s) { return QString::fromUtf8(s); }

class CicloCTeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        banco->begin();
        test::Semeia(*banco, "cte_tx2");
        // The port is known only at run time. Group, login and password must match the account
        // given to servidor below, and the row must be in place before setarParametrosEDoc is
        // called for company 921.
        banco->execute(QStringLiteral(R"(
            UPDATE tulva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = :porta, edoc_grupo = 'grupo cte',
                   edoc_usuario = 'fretes', edoc_senha = 'senha-cte', edoc_delimitador = '|'
             WHERE codigo_empresa = 921)"),
                       {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        cliente = std::make_unique<console::ClienteEdoc>(*banco);
        cliente->setProgresso(&progresso);
        ASSERT_TRUE(cliente->setarParametrosEDoc(921, QStringLiteral("12345678000195")));
        ciclo = std::make_unique<CicloCTe>(*banco, *cliente);
        ciclo->empresa = 921;
        // Only records the ids of each call, so a test can count the calls and see which CT-e each
        // one carried.
        ciclo->averbarSeguro = [this](const std::vector<qint64>& ids) { averbados.push_back(ids); };
    }
    void TearDown() override { banco->rollback(); }

    // The statement must take a single :id and return one value. Callers write coalesce where a
    // NULL is an expected answer.
    QString coluna(const char* sql, qint64 id) const
    {
        return banco->scalar(QString::fromUtf8(sql), {{QStringLiteral("id"), id}}).toString();
    }
    QString situacao(qint64 id) const { return coluna("SELECT situacao FROM tulva_fis.cte WHERE id_cte = :id", id); }
    QString chave(qint64 id) const { return coluna("SELECT chave_acesso FROM tulva_fis.cte WHERE id_cte = :id", id); }
    // Lists the database package's calls for one CT-e in the order they were made. Comparing the
    // whole list also catches a call made twice: {"C"} differs from {"C", "C"}.
    QStringList chamadasPackage(qint64 id) const
    {
        const platform::Result r = banco->exec(
            QStringLiteral("SELECT tipo FROM tulva_fis_pkg_cte.chamada WHERE id_cte = :id ORDER BY id_chamada"),
            {{QStringLiteral("id"), id}});
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
    // Matches the full path, so "envia" finds only "/ManagerAPIWeb/cte/envia". The entries are
    // copied, so a list already taken survives a later limpaChamadas.
    QList<host::ServicoEmissaoLocal::Chamada> chamadas(const QString& operacao) const
    {
        QList<host::ServicoEmissaoLocal::Chamada> l;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == QStringLiteral("/ManagerAPIWeb/cte/") + operacao) l << c;
        return l;
    }
    // Builds a server document with a fixed protocol and a day-first authorisation date; a test
    // changes the fields it cares about before handing it over.
    static Documento resultado(const QString& chave, const char* situacao, const char* cstat, const char* motivo)
    {
        Documento d;
        d.chave = chave;
        d.situacao = U(situacao);
        d.cstat = U(cstat);
        d.motivo = U(motivo);
        d.protocolo = U("135260000000099");
        d.dtAutorizacao = U("18/12/2026 10:31:00");
        return d;
    }
    // Puts a CT-e in A as a send would have, and the server's document authorised.
    void autorizada(qint64 id)
    {
        banco->execute(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'A', numero_protocolo = '135260000000001' "
                                      "WHERE id_cte = :id"),
                       {{QStringLiteral("id"), id}});
        // The key is read back from the row, so the database and the server speak of the same
        // document.
        Documento d = resultado(chave(id), "AUTORIZADA", "100", "Autorizado o uso do CT-e");
        d.numero = QString::number(id);
        servidor.defineDocumento(d);
    }

    test::ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000195"), QStringLiteral("grupo cte"),
                                        QStringLiteral("fretes"), QStringLiteral("senha-cte")}};
    // The connection is declared before the client and the cycle built on it; members are
    // destroyed in reverse order, so it outlives both.
    std::unique_ptr<platform::Connection> banco;
    QTextEdit progresso;
    std::unique_ptr<console::ClienteEdoc> cliente;
    std::unique_ptr<CicloCTe> ciclo;
    std::vector<std::vector<qint64>> averbados;
};

// The stored XML as the schema reads it: cut after its closing tag.
QString CortadoEm(const QString& xml, const QString& fim)
{
    const qsizetype p = xml.indexOf(fim);
    // If the closing tag is absent the text is returned whole, so the schema check still judges it
    // instead of an empty string.
    return p < 0 ? xml : xml.left(p + fim.size());
}

} // namespace

TEST_F(CicloCTeTest, BatchAuthorisesRejectsAndDenies)
{
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET versao_cte_modal = '3.00' WHERE codigo_empresa = 921"));
    servidor.defineResultado(chave(702), resultado(chave(702), "REJEITADA", "539", "Rejeicao: Duplicidade de CT-e"));
    servidor.defineResultado(chave(703), resultado(chave(703), "DENEGADA", "301", "Uso Denegado"));
    // With an empty second list the three CT-e go out in one post; the single-path test below
    // passes the grid's ids there and gets one post for each CT-e.
    ciclo->enviarLoteCTe({701, 702, 703}, {});

    const auto envios = chamadas(QStringLiteral("envia"));
    ASSERT_EQ(envios.size(), 1);
    const QStringList lote = envios[0].campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    // The second line holds a batch id that changes, so it is compared with itself here and its
    // prefix is checked just below.
    EXPECT_EQ(lote.mid(0, 5), (QStringList{U("incluirenviCTe"), lote.value(1), U("versao=3.00"), U("salvarenviCTe"),
                                           U("Formato=tx2")}));
    EXPECT_TRUE(lote.value(1).startsWith(U("idLote=")));
    // count() compares whole lines, so the header "incluirenviCTe" is not counted, and the 3
    // stands for the three CT-e.
    EXPECT_EQ(lote.count(U("incluirCTe")), 3);
    const auto consultas = chamadas(QStringLiteral("consulta"));
    ASSERT_FALSE(consultas.isEmpty());
    // mid(7) drops "idLote=", which is seven characters: "idLote=123" must be consulted as
    // "lote=123".
    EXPECT_EQ(consultas[0].campo(QStringLiteral("Filtro")), U("lote=") + lote.value(1).mid(7));

    EXPECT_EQ(situacao(701), U("A"));
    EXPECT_EQ(coluna("SELECT numero_protocolo FROM tulva_fis.cte WHERE id_cte = :id", 701), servidor.documentos().at(0).protocolo);
    EXPECT_EQ(coluna("SELECT forma_emissao FROM tulva_fis.cte WHERE id_cte = :id", 701), U("1"));
    // The login that sent it, not the application role the session took.
    EXPECT_EQ(coluna("SELECT usuario_transmissao FROM tulva_fis.cte WHERE id_cte = :id", 701),
              banco->scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString());
    // The authorised XML, fetched by key, stored whole and valid.
    const QString xml = coluna("SELECT arquivo_cte FROM tulva_fis.cte WHERE id_cte = :id", 701);
    // schemaErrors answers with the errors as text, so an empty string means the XML is valid.
    EXPECT_EQ(platform::schemaErrors(CortadoEm(xml, U("</cteProc>")), U("cte-PL_CTe_400/procCTe_v4.00.xsd")), QString());
    EXPECT_TRUE(xml.contains(chave(701)));
    // A rejection in a batch stays in P for resolve: the send never discards.
    EXPECT_EQ(situacao(702), U("P"));
    EXPECT_TRUE(chamadas(QStringLiteral("descarta")).isEmpty());
    // A denial: G, and the database's cancellation of kind G.
    EXPECT_EQ(situacao(703), U("G"));
    EXPECT_EQ(chamadasPackage(703), QStringList{U("G")});
    EXPECT_TRUE(progresso.toPlainText().contains(U("CTe 701 adicionado ao lote.")));
    EXPECT_TRUE(progresso.toPlainText().contains(U("CTe: 703 : Resultado: 301  Uso Denegado")));
    // One call for the whole batch, not one for each CT-e.
    ASSERT_EQ(averbados.size(), 1u);
}

TEST_F(CicloCTeTest, ABatchWhoseCTeAllFailIsStillPostedAndChangesNothing)
{
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET versao_cte_modal = '2.00' WHERE codigo_empresa = 921"));
    // Seven characters against the limit of six, which makes building the text of 703 fail; as it
    // is the only CT-e, the batch is left with none.
    banco->execute(QStringLiteral("UPDATE tulva_fis.cte_veiculo SET capacidade_kg = '1234567' WHERE id_cte = 703"));
    ciclo->enviarLoteCTe({703}, {});
    const auto envios = chamadas(QStringLiteral("envia"));
    ASSERT_EQ(envios.size(), 1);
    const QStringList lote = envios[0].campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    // Five lines are the batch header alone, from incluirenviCTe to Formato=tx2, with no
    // incluirCTe after it.
    EXPECT_EQ(lote.size(), 5);
    EXPECT_EQ(lote.last(), U("Formato=tx2"));
    // The batch is consulted even though it carried no CT-e.
    EXPECT_EQ(chamadas(QStringLiteral("consulta")).size(), 1);
    // The failed CT-e never leaves D and keeps no tx2, so it can be corrected and sent again.
    EXPECT_EQ(situacao(703), U("D"));
    EXPECT_EQ(coluna("SELECT coalesce(arquivo_tx2, '') FROM tulva_fis.cte WHERE id_cte = :id", 703), QString());
    EXPECT_TRUE(progresso.toPlainText().contains(
        U("ERRO TAG CTe 703.O campo Capacidade (KG) do Veículo CCC3C33 ultrapassou 6 caracteres.")));
}

TEST_F(CicloCTeTest, SinglePathGoesInGridOrderAndAppliesOnlyAnAuthorisation)
{
    servidor.defineResultado(chave(701), resultado(chave(701), "REJEITADA", "539", "Rejeicao: Duplicidade"));
    // The grid list sets the order and the selection sets what may go: 702 is sent first, 999 is
    // skipped because it was not selected, and 701 follows, which makes two posts.
    ciclo->enviarLoteCTe({701, 702}, {U("702"), U("999"), U("701")});
    const auto envios = chamadas(QStringLiteral("envia"));
    ASSERT_EQ(envios.size(), 2);
    EXPECT_TRUE(envios[0].campo(QStringLiteral("arquivo")).contains(U("nct_12=702")));
    EXPECT_TRUE(envios[1].campo(QStringLiteral("arquivo")).contains(U("nct_12=701")));
    // A single send has no batch header; the CT-e begins right after the format line.
    EXPECT_TRUE(envios[0].campo(QStringLiteral("arquivo")).startsWith(U("Formato=tx2\r\nincluirCTe")));
    EXPECT_EQ(situacao(702), U("A"));
    EXPECT_EQ(situacao(701), U("P")); // the rejection waits for resolve
    // Each consult by its own key, one at a time.
    const auto consultas = chamadas(QStringLiteral("consulta"));
    // One consult for each send, including the rejected one.
    ASSERT_EQ(consultas.size(), 2);
    EXPECT_EQ(consultas[0].campo(QStringLiteral("Filtro")), U("chave=") + chave(702));
    EXPECT_EQ(consultas[0].campo(QStringLiteral("limite")), U("1"));
}

TEST_F(CicloCTeTest, FsdaRecordsTheReasonAndAutomaticNumberingRefusesTheSend)
{
    // Mode 1 must end as forma_emissao 5 in the row, together with the reason and a contingency
    // date.
    ciclo->itemModo = 1;
    ciclo->motivo = U("SEFAZ FORA DO AR POR MANUTENCAO");
    ciclo->enviarLoteCTe({702}, {U("702")});
    EXPECT_EQ(coluna("SELECT forma_emissao FROM tulva_fis.cte WHERE id_cte = :id", 702), U("5"));
    EXPECT_EQ(coluna("SELECT contingencia_justificativa FROM tulva_fis.cte WHERE id_cte = :id", 702),
              U("SEFAZ FORA DO AR POR MANUTENCAO"));
    // The date comes from the clock at the time of the send, so only its presence is checked.
    EXPECT_FALSE(coluna("SELECT contingencia_data FROM tulva_fis.cte WHERE id_cte = :id", 702).isEmpty());

    servidor.setNumeroAutomatico(QStringLiteral("cte"), true);
    // Forgets the first send, so the check that nothing was posted concerns the second one alone.
    servidor.limpaChamadas();
    try {
        ciclo->enviarLoteCTe({701}, {U("701")});
        ADD_FAILURE() << "sent with automatic numbering";
    } catch (const platform::Error& e) {
        // The refusal is an exception whose text breaks lines with \r, and the comparison is
        // exact, blanks included.
        EXPECT_EQ(QString::fromUtf8(e.what()), U("Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r"
                                                "      automática ativa no ManagerEdoc."));
    }
    // The refusal comes before any post and before the row is touched, so 701 is still in D.
    EXPECT_TRUE(chamadas(QStringLiteral("envia")).isEmpty());
    EXPECT_EQ(situacao(701), U("D"));
}

TEST_F(CicloCTeTest, TheRomaneiosCTeWithAnUnauthorisedNFeAreNamed)
{
    // The notes go in before the rows that point to them. CT-e 702 is tied to note 97001, in P
    // with number 4501, and 701 to note 97002, in A, so only the pair 702 and 4501 may be named.
    for (const char* sql : {"INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento) "
                            "VALUES (97001, 'P', 4501), (97002, 'A', 4502)",
                            "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (97001, 97001), (97002, 97002)",
                            "UPDATE tulva_fis.cte_viagem_pedido SET sequencial_nota_saida = 97001 WHERE id_cte = 702",
                            "INSERT INTO tulva_fis.cte_viagem_pedido (id_cte, id_viagem_pedido, sequencial_nota_saida) "
                            "VALUES (701, 8701, 97002)"})
        banco->execute(QString::fromUtf8(sql));
    EXPECT_EQ(ciclo->NFesNaoAutorizadas({701, 702}), QStringList{U("CTe 702 - NFe 4501")});
    // The same list feeds the check before sending, which puts all pairs into one message after
    // "Verifique:".
    EXPECT_EQ(VerificaSelecaoEnvioResolveCTe('E', ciclo->selecao({701, 702}), ciclo->NFesNaoAutorizadas({701, 702}), false),
              QStringList{U("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \rCTe 702 - NFe 4501")});
}

TEST_F(CicloCTeTest, ResolveParalysedRejectedAuthorisedAndCancelled)
{
    banco->execute(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'P' WHERE id_cte IN (701, 702, 704, 705)"));
    // Paralysed: the resolve stops, the CT-e stays in P.
    servidor.defineDocumento(resultado(chave(701), "ENVIADA", "103", "Lote recebido"));
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/cte/resolve"), {200, "108|Servico Paralisado Momentaneamente"});
    ciclo->resolverSelecao({701});
    EXPECT_EQ(situacao(701), U("P"));
    EXPECT_TRUE(progresso.toPlainText().contains(U("SEFAZ: Serviço paralizado Momentaneamente")));
    // The replacement lasts until it is undone; left in place, the rejected CT-e below would also
    // be told the service is paralysed.
    servidor.restaura(QStringLiteral("/ManagerAPIWeb/cte/resolve"));

    // Rejected: discarded at the server, back to D in form 1.
    banco->execute(QStringLiteral("UPDATE tulva_fis.cte SET forma_emissao = 5 WHERE id_cte = 702"));
    servidor.defineDocumento(resultado(chave(702), "REJEITADA", "539", "Rejeicao: Duplicidade de CT-e com diferenca"));
    // The document starts rejected with 539 and this is what resolving turns it into. It is still
    // a rejection, so the cycle discards it and returns the CT-e to D.
    servidor.defineResultado(chave(702), resultado(chave(702), "REJEITADA", "215", "Rejeicao: Falha no schema XML"));
    servidor.limpaChamadas();
    ciclo->resolverSelecao({702});
    EXPECT_EQ(chamadas(QStringLiteral("resolve")).size(), 1);
    ASSERT_EQ(chamadas(QStringLiteral("descarta")).size(), 1);
    EXPECT_EQ(chamadas(QStringLiteral("descarta"))[0].campo(QStringLiteral("chaveNota")), chave(702));
    EXPECT_EQ(situacao(702), U("D"));
    EXPECT_EQ(coluna("SELECT forma_emissao FROM tulva_fis.cte WHERE id_cte = :id", 702), U("1"));

    // Already authorised: applied without calling the resolver.
    Documento a = resultado(chave(704), "AUTORIZADA", "100", "Autorizado o uso do CT-e");
    a.xml = host::ServicoEmissaoLocal::Fixture(QStringLiteral("cte_autorizado.xml"));
    servidor.defineDocumento(a);
    // Clears the resolve call made for 702, so the empty list below speaks for 704 only.
    servidor.limpaChamadas();
    ciclo->resolverSelecao({704});
    EXPECT_TRUE(chamadas(QStringLiteral("resolve")).isEmpty());
    EXPECT_EQ(situacao(704), U("A"));
    // The server's "18/12/2026 10:31:00" must be read day first and with its time kept.
    EXPECT_EQ(coluna("SELECT to_char(data_autorizacao, 'YYYY-MM-DD HH24:MI') FROM tulva_fis.cte WHERE id_cte = :id", 704),
              U("2026-12-18 10:31"));

    // Cancelled at the server: the record with its event XML, and the database's cancellation once.
    Documento c = resultado(chave(705), "CANCELADA", "101", "Cancelamento homologado");
    // This date differs from the authorisation date, so storing the wrong one of the two would be
    // noticed.
    c.dtCancelamento = U("19/12/2026 09:00:05");
    c.nprotcanc = U("135260000000077");
    c.xml = host::ServicoEmissaoLocal::Fixture(QStringLiteral("cte_autorizado.xml"));
    servidor.defineDocumento(c);
    ciclo->resolverSelecao({705});
    EXPECT_EQ(situacao(705), U("C"));
    EXPECT_EQ(chamadasPackage(705), QStringList{U("C")});
    const QString evento = coluna("SELECT xml_cancelamento FROM tulva_fis.cte WHERE id_cte = :id", 705);
    // The stored event ends exactly at its closing tag, so it goes to the schema check without
    // being cut first.
    EXPECT_TRUE(evento.endsWith(U("</procEventoCTe>")));
    EXPECT_EQ(platform::schemaErrors(evento, U("cte-PL_CTe_400/procEventoCTe_v4.00.xsd")), QString());
    EXPECT_EQ(coluna("SELECT to_char(data_cancelamento, 'YYYY-MM-DD HH24:MI:SS') FROM tulva_fis.cte WHERE id_cte = :id", 705),
              U("2026-12-19 09:00:05"));
    // Four calls of resolverSelecao, four entries: the paralysed, rejected and cancelled outcomes
    // are passed on as well as the authorised one.
    EXPECT_EQ(averbados.size(), 4u);
}

TEST_F(CicloCTeTest, AFailedResolveDiscardsUnlessTheServerLostTheHandle)
{
    struct Caso {
        const char* resposta;
        int descartes;
    };
    // Both replies are failures and both must bring the CT-e back to D in form 1. Only the discard
    // differs: it is sent after a general error, but not when the server says it has no such
    // handle, where there is nothing to discard.
    const Caso casos[] = {{"EXCEPTION|EErro|Falha ao resolver", 1},
                          {"EXCEPTION|EspdManCTeHandleNotFoundException|Handle nao encontrado", 0}};
    for (const Caso& c : casos) {
        // The previous round leaves the CT-e in D and form 1, so the starting state is set again;
        // otherwise the second round could pass without the cycle doing anything.
        banco->execute(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'P', forma_emissao = 5 WHERE id_cte = 702"));
        servidor.defineDocumento(resultado(chave(702), "ENVIADA", "103", "Lote recebido"));
        servidor.substitui(QStringLiteral("/ManagerAPIWeb/cte/resolve"), {200, c.resposta});
        // The discard count must cover this round alone.
        servidor.limpaChamadas();
        ciclo->resolverSelecao({702});
        EXPECT_EQ(chamadas(QStringLiteral("descarta")).size(), c.descartes) << c.resposta;
        EXPECT_EQ(situacao(702), U("D")) << c.resposta;
        EXPECT_EQ(coluna("SELECT forma_emissao FROM tulva_fis.cte WHERE id_cte = :id", 702), U("1")) << c.resposta;
    }
}

// One CT-e whose resolve fails (the server no longer knows it) ends with its message in red and
// goes back to D; the CT-e after it is still resolved.
TEST_F(CicloCTeTest, AFailingResolveDoesNotStopTheNextCTe)
{
    banco->execute(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'P' WHERE id_cte IN (701, 702, 703)"));
    // 702 is left out on purpose: the server has no document for it, so its resolve fails between
    // two that succeed.
    for (qint64 id : {701, 703}) {
        servidor.defineDocumento(resultado(chave(id), "ENVIADA", "103", "Lote recebido"));
        Documento a = resultado(chave(id), "AUTORIZADA", "100", "Autorizado o uso do CT-e");
        a.xml = host::ServicoEmissaoLocal::Fixture(QStringLiteral("cte_autorizado.xml"));
        // The document stands as sent, and this is the outcome it takes on when resolved.
        servidor.defineResultado(chave(id), a);
    }
    ciclo->resolverSelecao({701, 702, 703});
    EXPECT_EQ(situacao(701), U("A"));
    EXPECT_EQ(situacao(702), U("D"));
    EXPECT_EQ(situacao(703), U("A")) << progresso.toPlainText().toStdString();
    // Three calls show that the failure of 702 came from the server's answer and did not end the
    // loop.
    EXPECT_EQ(chamadas(QStringLiteral("resolve")).size(), 3);
    EXPECT_TRUE(progresso.toPlainText().contains(U("não encontrado no Manager eDoc"))) << progresso.toPlainText().toStdString();
    ASSERT_EQ(averbados.size(), 1u);
    // One call with the whole selection, the failed 702 included.
    EXPECT_EQ(averbados[0], (std::vector<qint64>{701, 702, 703}));
}

TEST_F(CicloCTeTest, ResolveOnlyInNormal)
{
    ciclo->itemModo = 2;
    // This refusal comes back as text instead of an exception, and no request of any kind reaches
    // the server.
    EXPECT_EQ(ciclo->resolverSelecao({701}), U("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
    EXPECT_TRUE(servidor.chamadas().isEmpty());
}

TEST_F(CicloCTeTest, CancellationAnswered101And135IsRecorded)
{
    struct Caso {
        qint64 cte;
        QByteArray resposta; // empty: the stand-in's own (135)
        const char* protocolo;
    };
    const Caso casos[] = {{701, "135260000000123|101|Cancelamento de CT-e homologado", "135260000000123"},
                          {702, {}, nullptr}};
    for (const Caso& c : casos) {
        autorizada(c.cte);
        if (!c.resposta.isEmpty()) servidor.substitui(QStringLiteral("/ManagerAPIWeb/cte/cancela"), {200, c.resposta});
        // Clears the previous round's calls, so the single "cancela" expected below belongs to
        // this CT-e.
        servidor.limpaChamadas();
        // An empty return means the cancellation went through; a refusal would come back as its
        // message.
        EXPECT_EQ(ciclo->cancelarCTe(c.cte, U("Frete lancado em duplicidade")), QString()) << c.cte;
        servidor.restaura(QStringLiteral("/ManagerAPIWeb/cte/cancela"));
        const auto pedido = chamadas(QStringLiteral("cancela"));
        ASSERT_EQ(pedido.size(), 1) << c.cte;
        EXPECT_EQ(pedido[0].campo(QStringLiteral("ChaveNota")), chave(c.cte));
        EXPECT_EQ(pedido[0].campo(QStringLiteral("Justificativa")), U("Frete lancado em duplicidade"));
        EXPECT_EQ(pedido[0].campo(QStringLiteral("fuso")), U("-03:00"));
        EXPECT_EQ(pedido[0].campo(QStringLiteral("CNPJ")), U("12345678000195"));
        EXPECT_EQ(pedido[0].campo(QStringLiteral("Grupo")), U("grupo cte"));
        EXPECT_EQ(situacao(c.cte), U("C")) << c.cte;
        EXPECT_EQ(chamadasPackage(c.cte), QStringList{U("C")}) << c.cte;
        EXPECT_EQ(coluna("SELECT justificativa_cancelamento FROM tulva_fis.cte WHERE id_cte = :id", c.cte),
                  U("Frete lancado em duplicidade"));
        if (c.protocolo) {
            EXPECT_EQ(coluna("SELECT numero_protocolo_cancelamento FROM tulva_fis.cte WHERE id_cte = :id", c.cte), U(c.protocolo));
        }
        // The login that cancelled, in the row and for the database's cancellation.
        EXPECT_EQ(coluna("SELECT usuario_cancelamento FROM tulva_fis.cte WHERE id_cte = :id", c.cte),
                  banco->scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString());
        // The package still answers with the login after the call, not with the role the session
        // took.
        EXPECT_EQ(banco->scalar(QStringLiteral("SELECT tulva_pkg_tulva.get_usuario()")).toString(),
                  banco->scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString());
    }
    // The stand-in's own cancellation of 702: its event recorded and valid.
    const QString evento = coluna("SELECT xml_cancelamento FROM tulva_fis.cte WHERE id_cte = :id", 702);
    EXPECT_EQ(platform::schemaErrors(evento, U("cte-PL_CTe_400/procEventoCTe_v4.00.xsd")), QString());
}

TEST_F(CicloCTeTest, CancellationAnswered218RollsBackAndLeavesP)
{
    autorizada(701);
    // The protocol field before the first "|" is empty, and the code is neither 101 nor 135, so
    // the reply counts as a failure although the HTTP status is 200.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/cte/cancela"), {200, "|218|Rejeicao: CT-e ja esta cancelado na base"});
    try {
        ciclo->cancelarCTe(701, U("Frete lancado em duplicidade"));
        ADD_FAILURE() << "a 218 was accepted";
    } catch (const platform::Error& e) {
        // The exception carries the server's reason alone, without the code.
        EXPECT_EQ(QString::fromUtf8(e.what()), U("Rejeicao: CT-e ja esta cancelado na base"));
    }
    // The CT-e was in A before the call and ends in P, where resolve can pick it up. The seeded
    // row is still readable, so only part of the test's transaction was undone.
    EXPECT_EQ(situacao(701), U("P"));
    EXPECT_TRUE(chamadasPackage(701).isEmpty()); // the database's cancellation rolled back with it
    EXPECT_EQ(coluna("SELECT coalesce(numero_protocolo_cancelamento, '') FROM tulva_fis.cte WHERE id_cte = :id", 701), QString());
    // The user is told through a message as well, besides the exception the caller receives.
    EXPECT_TRUE(ui.texts().join(u'\n').contains(U("Ocorreu um erro durante o cancelamento da CTe.")));
}

TEST_F(CicloCTeTest, CancellationRefusalsAndACTeIssuedOutsideTheSystem)
{
    // 701 has not been authorised yet, so the situation check answers first. The refusals below
    // are reached one at a time, by removing the cause of the previous one.
    EXPECT_EQ(ciclo->cancelarCTe(701, {}), U("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"));
    autorizada(701);
    banco->execute(QStringLiteral("INSERT INTO tulva_fis.mdfe (id_mdfe, situacao) VALUES (9701, 'A')"));
    banco->execute(QStringLiteral("INSERT INTO tulva_fis.mdfe_documento (id_mdfe, id_cte) VALUES (9701, 701)"));
    // The situation's description comes from the database function, so the expected message
    // follows whatever text that function gives.
    EXPECT_EQ(ciclo->cancelarCTe(701, {}),
              U("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"") +
                  banco->scalar(QStringLiteral("SELECT tulva_nfe.descricao_situacao('A')")).toString() + U("\"!"));
    // A manifest without a situation yet holds the CT-e as well: only D and C let it go.
    banco->execute(QStringLiteral("UPDATE tulva_fis.mdfe SET situacao = NULL WHERE id_mdfe = 9701"));
    EXPECT_TRUE(ciclo->cancelarCTe(701, {}).startsWith(U("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe")));
    // A cancelled manifest no longer holds the CT-e, which lets the call get as far as the check
    // on the receivable title.
    banco->execute(QStringLiteral("UPDATE tulva_fis.mdfe SET situacao = 'C' WHERE id_mdfe = 9701"));
    // The link alone is not what the message speaks of; the receipt inserted next is what makes
    // the title count as settled.
    banco->execute(QStringLiteral("INSERT INTO tulva_fis.cte_titulo_receber (id_cte, sequencial_titulo) VALUES (701, 97011)"));
    banco->execute(QStringLiteral("INSERT INTO tulva_fin.recebimento_titulo (sequencial_titulo_receber, data, valor_bruto) "
                                  "VALUES (97011, DATE '2026-12-19', 10.00)"));
    EXPECT_EQ(ciclo->cancelarCTe(701, {}),
              U("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do "
                "Titulo se quiser continuar o Cancelamento!"));
    // After four refusals the CT-e is still in A and the server has received nothing, so the
    // checks run before any change or request.
    EXPECT_EQ(situacao(701), U("A"));
    EXPECT_TRUE(servidor.chamadas().isEmpty());

    // Issued outside the system: cancelled in the database only, with the default justification.
    autorizada(702);
    // Category 2 is what makes the cycle treat the CT-e as issued elsewhere. It is still in A, so
    // it passes the situation check.
    banco->execute(QStringLiteral("UPDATE tulva_fis.cte SET id_categoria_cte = 2 WHERE id_cte = 702"));
    servidor.limpaChamadas();
    // The empty justification is accepted here, and the database's cancellation runs without any
    // "cancela" request.
    EXPECT_EQ(ciclo->cancelarCTe(702, {}), QString());
    EXPECT_TRUE(chamadas(QStringLiteral("cancela")).isEmpty());
    EXPECT_EQ(chamadasPackage(702), QStringList{U("C")});
    EXPECT_EQ(situacao(702), U("C"));
}

TEST_F(CicloCTeTest, ExportedXmlIsTheServersAndValid)
{
    autorizada(701);
    // autorizada defined the document without XML, so it is defined again under the same key with
    // the fixture's XML.
    Documento d = resultado(chave(701), "AUTORIZADA", "100", "Autorizado o uso do CT-e");
    d.xml = host::ServicoEmissaoLocal::Fixture(QStringLiteral("cte_autorizado.xml"));
    servidor.defineDocumento(d);
    QTemporaryDir pasta;
    ciclo->exportarXMLCTe(chave(701), pasta.path());
    // The file takes the access key as its name, which is why the key has to be checked before it
    // is used in a path.
    QFile f(pasta.filePath(chave(701) + U(".xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(platform::schemaErrors(QString::fromUtf8(f.readAll()), U("cte-PL_CTe_400/procCTe_v4.00.xsd")), QString());
    const auto pedido = chamadas(QStringLiteral("xml"));
    ASSERT_EQ(pedido.size(), 1);
    EXPECT_EQ(pedido[0].campo(QStringLiteral("Grupo")), U("grupo cte"));
    EXPECT_EQ(pedido[0].campo(QStringLiteral("CNPJ")), U("12345678000195"));
    // A key that is no key never leaves.
    servidor.limpaChamadas();
    EXPECT_THROW(ciclo->exportarXMLCTe(U("../../etc/passwd"), pasta.path()), platform::Error);
    EXPECT_TRUE(servidor.chamadas().isEmpty());
}

TEST_F(CicloCTeTest, StatusQueryDisablesTheButtonAndArmsTheTimer)
{
    // The control state belongs to the caller and is changed by the query; the same object has to
    // be passed again for the second call to be held back.
    console::ClienteEdoc::ControleStatus controle;
    servidor.setModo(QStringLiteral("cte"), QStringLiteral("SVCSP"));
    const auto s = ciclo->atualizarStatusServicoCTe(controle);
    ASSERT_TRUE(s.has_value());
    // The server's mode SVCSP is reported as mode item 3.
    EXPECT_EQ(s->itemModo, 3);
    EXPECT_FALSE(controle.atualizaHabilitado);
    EXPECT_TRUE(controle.timerAtivo);
    ASSERT_EQ(chamadas(QStringLiteral("status")).size(), 1);
    // While disabled nothing is asked.
    EXPECT_FALSE(ciclo->atualizarStatusServicoCTe(controle).has_value());
    EXPECT_EQ(chamadas(QStringLiteral("status")).size(), 1);
}

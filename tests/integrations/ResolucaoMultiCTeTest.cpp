// "Resolve" of romaneio 1771 of seed `multicte` on real PostgreSQL against the platform's
// stand-in, the load sent first through the console: the NF-e uploaded as UTF-16LE of their
// stored bytes and integrated (TOKEN_NF, INTEGRADO 1, concluded log rows), the CT-e page and the
// MDF-e stored (letters, decoded PDFs, XML, dates), the replies and failures that end the first
// pass (a 500 upload used silently, an upload without token, a note without XML, a refused
// integration, a fetch timed out, faulted, cut or refused half-way through its page) and the
// rules over the platform's texts.
#include "entry_notes/base/MultiCteNotaEntrada.h"
#include "integrations/tms_console/EnvioMultiCTe.h"
#include "integrations/tms_console/ResolucaoMultiCTe.h"

#include "frame/Sessao.h"
#include "host/DocumentosLocais.h"
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "tms_client/Chamadas.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::tms_console;
using R = host::ServicoSoapLocal::Resposta;

namespace {

// The same token goes into the API's row, the service and the request a test makes by itself. The
// check that no logged request holds it repeats the text inside its SQL, so the two must change
// together.
const QString kToken = QStringLiteral("token-multicte-teste");
// Pane lines are compared by exact colour, so these two have to equal the ones the console uses
// for success and for errors.
const QColor kVerde(0, 0x80, 0);
const QColor kVermelho(0xFF, 0, 0);
// The stored NF-e of each note: an accent, so that the ANSI reading shows in the bytes sent.
const QString kXmlNFe = QStringLiteral("<nfeProc><xMun>São Paulo</xMun><nNF>%1</nNF></nfeProc>");

// One line of the console's pane, kept in the order in which the callback received it.
struct Linha {
    QString texto;
    QColor cor;
};

// Fixture with one connection, one local platform service and the lines the console wrote. SetUp
// may run again in the middle of a test: it takes a new connection and resets the rows, but leaves
// the service and the collected lines to the test, which has to replace or clear them itself.
class ResolucaoMultiCTeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        // Tests change the seeded rows, so the statements after this one bring them back to a
        // known state instead of relying on the seed to do it.
        test::SemeiaSeFaltar(*banco, "multicte", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 177"));
        // Repeated here although TearDown does it too, because a run that was cut short leaves the
        // extra notes behind and the tests count on a load of three.
        apagaNotasExtras();
        // The whole table is emptied, as several checks count log rows without filtering by load.
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        // Without these rows and the load's own row below, the load is back to not sent, with no
        // token, protocol or document kept from an earlier test.
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1771"));
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771"));
        // Undoes what tests do to the notes, such as cancelling one or removing its XML. The %1 of
        // the text is filled by the database with each note's number; the tests fill the same text
        // with arg(), so both sides get the same bytes.
        banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A', modelo = '55', arquivo_nfe = replace(:xml, '%1', numero_documento::text) "
                                      "WHERE sequencial_romaneio = 1771"),
                       {{QStringLiteral("xml"), kXmlNFe}});
        // Inserted only when the id is missing, so running SetUp again does not add it twice.
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso)
            SELECT 1771, 177, 'AdicionarCarga' WHERE NOT EXISTS (SELECT 1 FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 1771))"));
        // The address belongs to the service that exists now. A test that replaces the service
        // must therefore call SetUp again, or the console would go on calling the one that is
        // gone.
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, token = :t WHERE id_integracao_api = 177"),
                       {{QStringLiteral("url"), servico->urlTms()}, {QStringLiteral("t"), kToken}});
        servico->defineToken(kToken);
    }
    void TearDown() override { apagaNotasExtras(); }

    // Notes 504 and 505 (orders 17714 and 17715), copies of 503, for a load of five notes.
    void apagaNotasExtras()
    {
        // Rows that point to others go first: items and outgoing notes before the fiscal notes,
        // and the orders last. It is the reverse of the order in which criaNotasExtras() inserts
        // them.
        banco->execute(QStringLiteral("DELETE FROM tulva_nfe.item_nota WHERE id_nota_fiscal IN (17714, 17715)"));
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.nota_saida WHERE sequencial_nota_saida IN (17714, 17715)"));
        banco->execute(QStringLiteral("DELETE FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal IN (17714, 17715)"));
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.pedido WHERE sequencial_pedido IN (17714, 17715)"));
    }
    void criaNotasExtras()
    {
        // Each row a copy of note 503's, its keys and numbers its own.
        const auto copia = [&](const char* tabela, const char* chave, qint64 de, const QString& sets, const platform::Params& p) {
            // Copying the whole row through a temporary table avoids naming its columns, so only
            // the keys and numbers to change are listed. The table and column names go in with
            // arg() because an SQL parameter can only stand for a value.
            banco->execute(QStringLiteral("CREATE TEMP TABLE copia AS SELECT * FROM %1 WHERE %2 = %3").arg(QLatin1StringView(tabela), QLatin1StringView(chave)).arg(de));
            banco->execute(QStringLiteral("UPDATE copia SET ") + sets, p);
            // SELECT * fits the target because the copy was created from that table and has the
            // same columns in the same order.
            banco->execute(QStringLiteral("INSERT INTO %1 SELECT * FROM copia").arg(QLatin1StringView(tabela)));
            // The next call creates a table of the same name on the same connection and would fail
            // if this one were still there.
            banco->execute(QStringLiteral("DROP TABLE copia"));
        };
        // For n = 4 the order and the note get the id 17714, the number is 504, the loading order
        // is 504 - 500 = 4 and the item's id is 17714 * 10 + 1 = 177141. The order comes first
        // since the rows after it refer to it, and the fiscal note comes before its outgoing note
        // and item.
        for (int n : {4, 5}) {
            const platform::Params p{{QStringLiteral("id"), 17710 + n}, {QStringLiteral("numero"), 500 + n}};
            copia("tulva_ven.pedido", "sequencial_pedido", 17713, QStringLiteral("sequencial_pedido = :id, numero_pedido = :id, ordem_carregamento = :numero - 500"), p);
            copia("tulva_nfe.nota_fiscal", "id_nota_fiscal", 17713,
                  QStringLiteral("id_nota_fiscal = :id, numero_documento = :numero, sequencial_pedido = :id"), p);
            copia("tulva_mat.nota_saida", "sequencial_nota_saida", 17713,
                  QStringLiteral("sequencial_nota_saida = :id, nota_saida = :numero, id_nota_fiscal = :id, sequencial_pedido = :id"), p);
            copia("tulva_nfe.item_nota", "id_item_nota", 177131, QStringLiteral("id_item_nota = :id * 10 + 1, id_nota_fiscal = :id"), p);
        }
    }

    std::unique_ptr<EnvioMultiCTe> console()
    {
        // The callback captures the fixture and adds to linhas, so the console must not outlive
        // it. The tests keep it in a local variable, and in the loops it ends with each round,
        // before SetUp replaces the connection it was given.
        auto c = std::make_unique<EnvioMultiCTe>(*banco, 1771, [this](const QString& t, const QColor& cor) { linhas.push_back({t, cor}); });
        c->Localiza();
        return c;
    }
    // The load sent as the console sends it; the calls and lines of the send forgotten.
    std::unique_ptr<EnvioMultiCTe> enviada()
    {
        auto c = console();
        c->EnviaCarga();
        // A plain EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one. A failed send is reported here and the test still goes on.
        EXPECT_EQ(ultimaVermelha(), QString());
        // From here on operacoes(), the pane lines and the log rows show only what comes after the
        // send. The loads the service received are not forgotten: tests still read them through
        // cargasTms().
        servico->limpaChamadas();
        linhas.clear();
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        return c;
    }
    QStringList operacoes() const
    {
        // The names stay in the order of the calls and repeat when an operation is called again,
        // so a comparison checks the sequence as well as the number of calls.
        QStringList s;
        for (const auto& c : servico->chamadas()) s << c.operacao;
        return s;
    }
    const host::ServicoSoapLocal::Chamada* chamada(const QString& operacao) const
    {
        // The pointer returned leads into this member, which keeps the list alive after the method
        // ends. The next call of chamada() replaces the list, so an earlier pointer must not be
        // used after it. The first call of that operation is returned, or null when there was
        // none.
        chamadas_ = servico->chamadas();
        for (const auto& c : chamadas_)
            if (c.operacao == operacao) return &c;
        return nullptr;
    }
    // Every "Resolve" ends with the import pass, which refuses this fixture's company (its automatic
    // entry taxes are off) with that red line: multicte_import_test covers the pass, these tests
    // read the first pass's red lines.
    QString ultimaVermelha() const
    {
        // The refusal's text is built by the same function the import uses, so the line left out
        // follows it if its wording changes.
        const QString recusaImportacao = entry_notes::RecusaMultiCte({});
        // Searched from the newest line back. With no other red line the result is an empty
        // string, which is what the tests compare with when they expect success.
        for (auto it = linhas.rbegin(); it != linhas.rend(); ++it)
            if (it->cor == kVermelho && it->texto != recusaImportacao) return it->texto;
        return {};
    }
    bool temLinha(const QString& texto, const QColor& cor) const
    {
        // Both the whole text and the colour must match; a success text written in red does not
        // count.
        for (const auto& l : linhas)
            if (l.texto == texto && l.cor == cor) return true;
        return false;
    }
    QVariant valor(const QString& sql) { return banco->scalar(sql); }
    QVariant item(int pedido, const char* coluna)
    {
        // The column is put into the text because it is a name and not a value; it comes from the
        // tests' own literals.
        return valor(QStringLiteral("SELECT %1 FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1771 AND sequencial_pedido = %2")
                         .arg(QLatin1StringView(coluna)).arg(pedido));
    }
    int logs(const char* recurso, const char* situacao)
    {
        // Log rows hold only the resource's id, so its name is reached through the join. The
        // situation is read as UTF-8 because its texts have accents.
        return valor(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log l JOIN tulva_mat.integracao_recurso r "
                                    "ON r.id_integracao_recurso = l.id_integracao_recurso WHERE r.nome_recurso = '%1' AND l.situacao = '%2'")
                         .arg(QLatin1StringView(recurso), QString::fromUtf8(situacao)))
            .toInt();
    }
    // count() of a column leaves out nulls, so orders that have their row but no CT-e key yet are
    // not counted.
    int cteGravados() { return valor(QStringLiteral("SELECT count(cte_chave_acesso) FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1771")).toInt(); }

    std::unique_ptr<platform::Connection> banco;
    // Created with the fixture and not in SetUp, which needs its address already. This also lets a
    // test put in a new service and call SetUp without losing it.
    std::unique_ptr<host::ServicoSoapLocal> servico = std::make_unique<host::ServicoSoapLocal>();
    QList<Linha> linhas;
    // Mutable so that the const chamada() can refill it.
    mutable QList<host::ServicoSoapLocal::Chamada> chamadas_;
};

TEST_F(ResolucaoMultiCTeTest, TwoOrdersUploadedIntegratedAndTheirDocumentsStored)
{
    // Cancelled before the send, so the load has three notes but only two orders reach the
    // platform. That difference is what the later checks on the page limit and on the refreshed
    // notes rely on.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 17713"));
    auto c = enviada();
    ASSERT_TRUE(c->botoes().resolve);
    c->ResolveCarga();
    EXPECT_EQ(ultimaVermelha(), QString());
    // Each order is uploaded and integrated before the next one starts. The documents are fetched
    // once after the last order, and the load's state is asked at the end.
    EXPECT_EQ(operacoes(), QStringList({"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "EnviarArquivoXMLNFe", "IntegrarNotasFiscais",
                                        "BuscarCTesPorCarga", "BuscarMDFesPorCarga", "BuscarSituacaoCarga"}));
    const auto cargas = servico->cargasTms();
    ASSERT_EQ(cargas.size(), 1);
    ASSERT_EQ(cargas[0].pedidos.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const int pedido = 17711 + i;
        const auto& p = cargas[0].pedidos[i];
        // A single token per order shows that its file was integrated once, and makes the reads of
        // tokens[0] below valid.
        ASSERT_EQ(p.tokens.size(), 1) << pedido;
        EXPECT_EQ(item(pedido, "token_nf").toString(), p.tokens[0]) << pedido;
        EXPECT_EQ(item(pedido, "integrado").toInt(), 1) << pedido;
        // The stored text's bytes read one character each, two bytes per character, no mark:
        // "ã" (C3 A3 in the file) goes as the two characters U+00C3 U+00A3.
        const QByteArray arquivo = kXmlNFe.arg(501 + i).toUtf8();
        // The service keeps the uploaded bytes under the token it handed out, so this is what
        // arrived and not what the console meant to send.
        const QByteArray enviado = servico->arquivoNFe(p.tokens[0]);
        EXPECT_EQ(enviado.size(), 2 * arquivo.size()) << pedido;
        // The length is given because the literal holds zero bytes; without it the array would end
        // at the first of them.
        EXPECT_TRUE(enviado.startsWith(QByteArray("<\0n\0f\0e\0", 8))) << pedido;
        EXPECT_TRUE(enviado.contains(QByteArray("S\0\xC3\0\xA3\0o\0", 8))) << pedido;
        // The CT-e of the order: key, number, series, the date kept, "A", the XML, the PDF decoded.
        EXPECT_EQ(item(pedido, "cte_chave_acesso").toString(), p.chaveCTe) << pedido;
        // In a 44-digit access key the number is the nine digits after the first 25, which are
        // state, year and month, CNPJ, model and series.
        EXPECT_EQ(item(pedido, "cte_numero").toInt(), p.chaveCTe.mid(25, 9).toInt()) << pedido;
        EXPECT_EQ(item(pedido, "cte_serie").toString(), "1") << pedido;
        // The service sends 10:30 of that day; only the date is stored, so the column reads
        // midnight.
        EXPECT_EQ(item(pedido, "cte_data_emissao").toDateTime(), QDateTime(QDate(2026, 12, 18), QTime(0, 0))) << pedido;
        EXPECT_EQ(item(pedido, "cte_situacao").toString(), "A") << pedido;
        EXPECT_EQ(item(pedido, "cte_xml").toString(), host::CTeDaChave(p.chaveCTe)) << pedido;
        EXPECT_EQ(item(pedido, "cte_pdf").toByteArray(), host::PdfDocumento(QStringLiteral("DACTE ") + p.chaveCTe)) << pedido;
        EXPECT_TRUE(temLinha(QStringLiteral("Envio do XML da NFe: %1 realizado com sucesso!").arg(501 + i), kVerde)) << pedido;
    }
    // The page asked from record 0 for as many CT-e as the load has notes (the cancelled one
    // counted, as the notes' query holds it), with XML and PDF.
    const auto* busca = chamada(QStringLiteral("BuscarCTesPorCarga"));
    ASSERT_TRUE(busca);
    EXPECT_EQ(busca->pedido.textoDe(QStringLiteral("protocoloIntegracaoCarga")).toInt(), cargas[0].protocolo);
    EXPECT_EQ(busca->pedido.textoDe(QStringLiteral("tipoDocumentoRetorno")), "Todos");
    EXPECT_EQ(busca->pedido.textoDe(QStringLiteral("inicio")), "0");
    EXPECT_EQ(busca->pedido.textoDe(QStringLiteral("limite")), "3");
    // The MDF-e is asked for its PDF alone, which is why its check below has no XML. This call
    // refills the list that busca points into, so busca is not used after it.
    EXPECT_EQ(chamada(QStringLiteral("BuscarMDFesPorCarga"))->pedido.textoDe(QStringLiteral("tipoDocumentoRetorno")), "PDF");
    // The MDF-e on the load's integration row.
    const platform::Result m = banco->exec(QStringLiteral(
        "SELECT mdfe_chave_acesso, mdfe_numero, mdfe_serie, mdfe_situacao, mdfe_data_emissao, mdfe_pdf FROM tulva_ven.romaneio_multicte "
        "WHERE sequencial_romaneio = 1771"));
    ASSERT_EQ(m.rowCount(), 1);
    // Without this check an empty key on both sides would pass the comparison below.
    ASSERT_FALSE(cargas[0].chaveMDFe.isEmpty());
    EXPECT_EQ(m.value(0, 0).toString(), cargas[0].chaveMDFe);
    EXPECT_EQ(m.value(0, 1).toInt(), cargas[0].chaveMDFe.mid(25, 9).toInt());
    EXPECT_EQ(m.value(0, 2).toInt(), 1);
    EXPECT_EQ(m.value(0, 3).toString(), "A");
    EXPECT_EQ(m.value(0, 4).toDateTime(), QDateTime(QDate(2026, 12, 18), QTime(0, 0)));
    EXPECT_EQ(m.value(0, 5).toByteArray(), host::PdfDocumento(QStringLiteral("DAMDFE ") + cargas[0].chaveMDFe));
    // Concluded log rows: two uploads, two integrations, the two fetches without their documents.
    EXPECT_EQ(logs("EnviarArquivoXMLNFe", "Integração Concluída"), 2);
    EXPECT_EQ(logs("IntegrarNotasFiscais", "Integração Concluída"), 2);
    EXPECT_EQ(logs("BuscarCTesPorCarga", "Integração Concluída"), 1);
    EXPECT_EQ(logs("BuscarMDFesPorCarga", "Integração Concluída"), 1);
    // The two fetches leave a single space where the reply would be, so the documents are not
    // stored a second time in the log.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE json_retorno = ' '")).toInt(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT identificador FROM tulva_mat.integracao_log WHERE chave = '17712' AND identificador LIKE 'Integrar%'")).toString(),
              QStringLiteral("IntegrarNotasFiscais: Romaneio(1771) Pedido(17712) Protocolo Integracao (%1)").arg(cargas[0].pedidos[1].protocolo));
    EXPECT_EQ(valor(QStringLiteral("SELECT identificador FROM tulva_mat.integracao_log WHERE chave = '17711'")).toString(),
              "EnviarArquivoXMLNFe: Romaneio(1771) Nota Fiscal(501)");
    EXPECT_EQ(valor(QStringLiteral("SELECT mensagem_retorno FROM tulva_mat.integracao_log WHERE chave = '17711'")).toString(), "200 - Arquivo recebido.");
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE json_envio LIKE '%token-multicte-teste%'")).toInt(), 0);
    // The refresh: the load ready for transport, its notes integrated with their CT-e.
    EXPECT_EQ(c->descricaoSituacaoCarga(), DescricaoSituacaoCarga(QStringLiteral("ProntoTransporte")));
    // The cancelled note is still listed after the refresh, although no order of it was sent.
    ASSERT_EQ(c->notas().size(), 3);
    EXPECT_EQ(c->notas()[0].value("CTE_INTEGRADO").toString(), "SIM");
    EXPECT_EQ(c->notas()[0].value("DESCRICAO_CTE_SITUACAO").toString(), DescricaoSituacaoCTe(QStringLiteral("A")));

    // Again: integrated orders are not uploaded again; the documents fetched and overwritten.
    banco->execute(QStringLiteral("UPDATE tulva_ven.item_multicte SET cte_pdf = NULL, cte_situacao = 'X' WHERE sequencial_romaneio = 1771"));
    servico->limpaChamadas();
    c->ResolveCarga();
    EXPECT_EQ(operacoes(), QStringList({"BuscarCTesPorCarga", "BuscarMDFesPorCarga", "BuscarSituacaoCarga"}));
    EXPECT_EQ(item(17711, "cte_situacao").toString(), "A");
    EXPECT_EQ(item(17711, "cte_pdf").toByteArray(), host::PdfDocumento(QStringLiteral("DACTE ") + cargas[0].pedidos[0].chaveCTe));
}

TEST_F(ResolucaoMultiCTeTest, SituationLettersAndTheSystemsDateForm)
{
    auto c = enviada();
    const auto cargas = servico->cargasTms();
    ASSERT_EQ(cargas.size(), 1);
    // Only the first two orders get another situation; the third keeps the service's default and
    // must still end as "A". "ContingenciaFSDA" becomes "P" and "EmDigitacao" becomes "I", and the
    // refreshed notes show the texts of those letters.
    servico->defineSituacaoCTe(cargas[0].pedidos[0].protocolo, QStringLiteral("ContingenciaFSDA"));
    servico->defineSituacaoCTe(cargas[0].pedidos[1].protocolo, QStringLiteral("EmDigitacao"));
    // Day first and with a time, the other form the dates may come in. At 23:59:59 a shift in time
    // would move the day, and the column must still read 17 December.
    servico->defineDataEmissao(QStringLiteral("17/12/2026 23:59:59"));
    c->ResolveCarga();
    EXPECT_EQ(ultimaVermelha(), QString());
    EXPECT_EQ(item(17711, "cte_situacao").toString(), "P");
    EXPECT_EQ(item(17712, "cte_situacao").toString(), "I");
    EXPECT_EQ(item(17713, "cte_situacao").toString(), "A");
    EXPECT_EQ(item(17713, "cte_data_emissao").toDateTime(), QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
    ASSERT_EQ(c->notas().size(), 3);
    EXPECT_EQ(c->notas()[0].value("DESCRICAO_CTE_SITUACAO").toString(), "Processamento");
    EXPECT_EQ(c->notas()[1].value("DESCRICAO_CTE_SITUACAO").toString(), "Incompleta");
    EXPECT_EQ(chamada(QStringLiteral("BuscarCTesPorCarga"))->pedido.textoDe(QStringLiteral("limite")), "3");
}

TEST_F(ResolucaoMultiCTeTest, FiveNotesAskForFiveCTeFromRecordZero)
{
    // Created before the console locates the load, so that its notes' query already finds all
    // five.
    criaNotasExtras();
    auto c = enviada();
    ASSERT_EQ(c->notas().size(), 5);
    c->ResolveCarga();
    EXPECT_EQ(ultimaVermelha(), QString());
    const auto* busca = chamada(QStringLiteral("BuscarCTesPorCarga"));
    ASSERT_TRUE(busca);
    EXPECT_EQ(busca->pedido.textoDe(QStringLiteral("inicio")), "0");
    // Together with the limit of 3 in the other tests, this shows that the limit follows the
    // load's notes and is not a fixed page size.
    EXPECT_EQ(busca->pedido.textoDe(QStringLiteral("limite")), "5");
    EXPECT_EQ(cteGravados(), 5);
}

TEST_F(ResolucaoMultiCTeTest, AnUploadAnswered500IsUsedWithoutLineLogRowOrToken)
{
    auto c = enviada();
    // Here the service does its work and still answers 500: the order got its token, but the
    // status says failure. The console takes the token from the body and goes on to the
    // integration, as the checks below show.
    servico->responde(QStringLiteral("EnviarArquivoXMLNFe"), R{R::Forma::Atendida, 500, QStringLiteral("Erro interno")});
    c->ResolveCarga();
    EXPECT_EQ(ultimaVermelha(), QString());
    const auto cargas = servico->cargasTms();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(cargas[0].pedidos[i].tokens.size(), 1) << i; // the integration used the token
        // The upload leaves no trace in the order's row, while the integration made with its token
        // is recorded as usual.
        EXPECT_TRUE(item(17711 + i, "token_nf").isNull()) << i;
        EXPECT_EQ(item(17711 + i, "integrado").toInt(), 1) << i;
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE identificador LIKE 'EnviarArquivoXMLNFe%'")).toInt(), 0);
    for (const auto& l : linhas) EXPECT_FALSE(l.texto.startsWith(QStringLiteral("Envio do XML da NFe"))) << l.texto.toStdString();
    EXPECT_EQ(logs("IntegrarNotasFiscais", "Integração Concluída"), 3);
    EXPECT_EQ(cteGravados(), 3);
}

// What ends the first pass at one order: its red line, the orders before it kept, no later
// upload and no fetch, the load's state still asked.
TEST_F(ResolucaoMultiCTeTest, FailuresEndingTheFirstPassKeepTheOrdersBeforeThem)
{
    struct Caso {
        // prepara is a function and not a value because it must run after the send, in its own
        // round. It reads servico through the fixture, so it reaches the service of that round and
        // not the one there was when the table was built.
        const char* nome;
        std::function<void()> prepara;
        const char* vermelha;
        int integrados;        // orders 17711.. with INTEGRADO 1
        QStringList operacoes; // the calls after the send
        int pendentes;         // pending log rows
    };
    const QStringList fim = {"BuscarSituacaoCarga"};
    // The pending rows tell how far each case got. The upload without token stops at the first
    // order with its own row pending; the note without XML stops at the second before calling
    // anything, so nothing is pending; the unknown protocol 999 lets the second upload through and
    // leaves its integration pending.
    const Caso casos[] = {
        {"an upload without token",
         [&] { servico->responde(QStringLiteral("EnviarArquivoXMLNFe"), R{R::Forma::Retorno, 200, QStringLiteral("Arquivo recebido.")}); },
         "Código Retorno: 200 Mensagem: Arquivo recebido.", 0, QStringList{"EnviarArquivoXMLNFe"} + fim, 1},
        {"a note without stored XML",
         [&] { banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET arquivo_nfe = NULL WHERE id_nota_fiscal = 17712")); },
         "Não encontrado o Arquivo XML para a NFe: 502", 1, QStringList{"EnviarArquivoXMLNFe", "IntegrarNotasFiscais"} + fim, 0},
        {"a refused integration",
         [&] { banco->execute(QStringLiteral("UPDATE tulva_ven.item_multicte SET protocolo_integracao = '999' WHERE sequencial_pedido = 17712")); },
         "Código Retorno: 404 Mensagem: Carga ou pedido não encontrado.", 1,
         QStringList{"EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "EnviarArquivoXMLNFe", "IntegrarNotasFiscais"} + fim, 1},
    };
    for (const Caso& caso : casos) {
        servico = std::make_unique<host::ServicoSoapLocal>(); // a platform that never saw the load
        // Run again for the new service's address and to clear the rows of the round before. The
        // pane lines are not part of it, hence the clear() that follows.
        SetUp();
        linhas.clear();
        auto c = enviada();
        caso.prepara();
        c->ResolveCarga();
        EXPECT_EQ(ultimaVermelha(), QStringLiteral("Erro ao resolver a Carga. (\n") + QString::fromUtf8(caso.vermelha) + QStringLiteral("\n)"))
            << caso.nome;
        EXPECT_EQ(operacoes(), caso.operacoes) << caso.nome;
        // Orders are resolved in sequence, so the integrated ones are those before the failure:
        // with integrados 1, order 17711 has 1 and the other two have 0.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(item(17711 + i, "integrado").toInt(), i < caso.integrados ? 1 : 0) << caso.nome << i;
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE situacao = 'Integração Pendente'")).toInt(), caso.pendentes)
            << caso.nome;
        EXPECT_EQ(cteGravados(), 0) << caso.nome;
        servico->restaura(QStringLiteral("EnviarArquivoXMLNFe"));
    }
    // The refused order kept the token of its upload, and its integration's log row is pending.
    EXPECT_FALSE(item(17712, "token_nf").isNull());
    EXPECT_EQ(logs("IntegrarNotasFiscais", "Integração Pendente"), 1);
}

// A failed CT-e fetch: its red line, nothing of the page stored, no MDF-e fetch, the state still
// asked. A page refused half-way (its second CT-e's date unreadable) stores none of it either.
TEST_F(ResolucaoMultiCTeTest, AFailedFetchStoresNothingOfItsPage)
{
    R atraso{R::Forma::Retorno, 200, QStringLiteral("ok")};
    // Well over the 500 ms limit set before the resolve, so the time-out comes first.
    atraso.atrasoMs = 3000;
    R falha{R::Forma::Falha};
    falha.falha = QStringLiteral("Servidor indisponível");
    R cortada{R::Forma::Atendida, 200};
    cortada.cortaNoMeio = true;
    R recusada{R::Forma::Retorno, 400, QStringLiteral("Carga sem CT-e.")};
    // The body is filled in inside the loop, because it is made from a page the service can only
    // give once the load was resolved.
    R dataRuim{R::Forma::Corpo};
    struct Caso {
        const char* nome;
        R resposta;
        // Only the beginning is compared, since the transport's own failures end in a text that
        // these tests do not fix. Where the platform or the date parser speaks, the whole line is
        // given.
        const char* inicioVermelha;
        bool corpoComDataRuim;
    };
    const Caso casos[] = {{"time-out", atraso, "Erro ao resolver a Carga. (\n", false},
                          {"SOAP fault", falha, "Erro ao resolver a Carga. (\n", false},
                          {"dropped", cortada, "Erro ao resolver a Carga. (\n", false},
                          {"refused", recusada, "Erro ao resolver a Carga. (\nCódigo Retorno: 400 Mensagem: Carga sem CT-e.\n)", false},
                          {"a date unreadable half-way", dataRuim, "Erro ao resolver a Carga. (\n'31/02/2026' não é uma data e hora válida.\n)", true}};
    for (const Caso& caso : casos) {
        servico = std::make_unique<host::ServicoSoapLocal>(); // a platform that never saw the load
        SetUp();
        linhas.clear();
        auto c = enviada();
        R resposta = caso.resposta;
        if (caso.corpoComDataRuim) {
            // The stand-in's own page once the orders have their CT-e, its second date spoiled.
            c->ResolveCarga();
            ASSERT_EQ(cteGravados(), 3);
            // The run above stored the page. Without emptying these columns its CT-e would still
            // be counted after the failure, and the check for none stored would say nothing.
            banco->execute(QStringLiteral("UPDATE tulva_ven.item_multicte SET cte_chave_acesso = NULL, cte_xml = NULL, cte_pdf = NULL "
                                          "WHERE sequencial_romaneio = 1771"));
            auto captura = std::make_shared<CapturaXml>();
            // The same page as the console asks for, from record 0 and for three CT-e, called
            // directly because its raw reply is needed; captura receives it.
            tms::BuscarCTesPorCarga(PortaMultiCTe(ServicoMultiCTe::CTe, servico->urlTms(), CriaHttpRio(kToken, captura)),
                                    servico->cargasTms()[0].protocolo, tms::TipoDocumentoRetorno::Todos, 0, 3);
            QByteArray corpo = captura->response;
            const QByteArray data = ">2026-12-18T10:30:00<";
            // The search starts again one byte after the first match, so the first CT-e keeps a
            // good date and the failure comes when one record has already been read.
            const qsizetype segunda = corpo.indexOf(data, corpo.indexOf(data) + 1);
            // Stops the test if the page has no second date in that form, as the replacement would
            // then not touch the record meant.
            ASSERT_GT(segunda, 0);
            corpo.replace(segunda, data.size(), ">31/02/2026<");
            resposta.corpo = corpo;
            // The preparing run wrote lines and made calls of its own, among them an MDF-e fetch
            // that the checks below would take for a wrong one.
            linhas.clear();
            servico->limpaChamadas();
        }
        // Set only now, after the send and after the page was captured; earlier it would have
        // answered the capturing call too.
        servico->responde(QStringLiteral("BuscarCTesPorCarga"), resposta);
        // Lowered after the send, so only the resolve works under the short limit.
        c->tempoLimiteMs = 500;
        c->ResolveCarga();
        EXPECT_TRUE(ultimaVermelha().startsWith(QString::fromUtf8(caso.inicioVermelha))) << caso.nome << ' ' << ultimaVermelha().toStdString();
        EXPECT_EQ(cteGravados(), 0) << caso.nome;
        EXPECT_FALSE(operacoes().contains(QStringLiteral("BuscarMDFesPorCarga"))) << caso.nome;
        EXPECT_EQ(operacoes().last(), "BuscarSituacaoCarga") << caso.nome;
        // The start line shows that the pass got as far as the fetch and did not fail before it.
        EXPECT_TRUE(temLinha(QStringLiteral("Iniciando Busca de CTEs por Carga."), Qt::black)) << caso.nome;
        servico->restaura(QStringLiteral("BuscarCTesPorCarga"));
    }
}

// Without the resource "BuscarCTesPorCarga" in the API's registry the page is stored all the same,
// the pane showing the log's error.
TEST_F(ResolucaoMultiCTeTest, AMissingLogResourceStillStoresThePage)
{
    auto c = enviada();
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 1774"));
    c->ResolveCarga();
    // Put back right after the run and before any check, because SetUp does not restore this
    // resource and later tests need it for their log rows.
    banco->execute(QStringLiteral("INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                                  "resolve_automatico) VALUES (1774, 177, 'BuscarCTesPorCarga', 0)"));
    // The log's failure is reported on its own and must not turn into a failure of the resolve;
    // the MDF-e fetch goes on after it.
    for (const auto& l : linhas) EXPECT_FALSE(l.texto.startsWith(QStringLiteral("Erro ao resolver"))) << l.texto.toStdString();
    EXPECT_TRUE(temLinha(QStringLiteral("Erro na Geração do Log. (\nNão foi possível gerar log do recurso:BuscarCTesPorCarga. "
                                        "Verifique se está cadastrado no Console de Integração.\n)"),
                         kVermelho));
    EXPECT_EQ(cteGravados(), 3);
    EXPECT_TRUE(temLinha(QStringLiteral("Busca de MDFes por Carga realizada com sucesso!"), kVerde));
}

TEST(RegrasResolucaoMultiCTe, LettersDatesAndTheUploadBytes)
{
    // The whole name is compared, not its beginning: "Anulado" gives "R" but
    // "AnuladoGerencialmente" gives "C". A name that is not known gives an empty letter.
    const struct {
        const char* nome;
        const char* letra;
    } ctes[] = {{"Autorizada", "A"}, {"Cancelada", "C"}, {"Inutilizada", "C"}, {"AnuladoGerencialmente", "C"}, {"Denegada", "G"},
                {"Rejeitada", "R"}, {"Anulado", "R"}, {"Pendente", "P"}, {"AguardandoNFSe", "P"}, {"ContingenciaFSDA", "P"},
                {"Enviada", "T"}, {"EmDigitacao", "I"}, {"Desconhecida", ""}};
    for (const auto& c : ctes) EXPECT_EQ(LetraSituacaoCTe(QString::fromLatin1(c.nome)), QString::fromLatin1(c.letra)) << c.nome;
    const struct {
        const char* nome;
        const char* letra;
    } mdfes[] = {{"Autorizado", "A"}, {"Encerrado", "A"}, {"EmDigitacao", "D"}, {"Rejeicao", "D"}, {"Cancelado", "C"},
                 {"Todos", "P"}, {"EmitidoContingencia", "P"}, {"EventoInclusaoMotoristaEnviado", "P"}};
    for (const auto& m : mdfes) EXPECT_EQ(LetraSituacaoMDFe(QString::fromLatin1(m.nome)), QString::fromLatin1(m.letra)) << m.nome;

    // A fraction and an offset are dropped and the clock time is kept as written: 10:30 at -03:00
    // stays 10:30 and is not converted. A date without a time becomes midnight, and with slashes
    // the day comes first.
    const struct {
        const char* texto;
        QDateTime esperado;
    } datas[] = {{"2026-12-18T10:30:00", QDateTime(QDate(2026, 12, 18), QTime(10, 30))},
                 {"2026-12-18T10:30:00.123-03:00", QDateTime(QDate(2026, 12, 18), QTime(10, 30))},
                 {"2026-12-18", QDateTime(QDate(2026, 12, 18), QTime(0, 0))},
                 {"18/12/2026 10:30:15", QDateTime(QDate(2026, 12, 18), QTime(10, 30, 15))},
                 {"18/12/2026", QDateTime(QDate(2026, 12, 18), QTime(0, 0))}};
    for (const auto& d : datas) {
        EXPECT_EQ(DataHoraMultiCTe(QString::fromLatin1(d.texto)), d.esperado) << d.texto;
        EXPECT_EQ(DataEmissaoMultiCTe(QString::fromLatin1(d.texto)), d.esperado.date()) << d.texto;
    }
    // An empty text is a missing date and not an error, unlike the unreadable ones below, which
    // throw.
    EXPECT_FALSE(DataHoraMultiCTe(QString()).has_value());
    // The right shape is not enough: "31/02/2026" and "2026-13-01" look like dates but are not in
    // the calendar, and they are refused rather than rolled over to a nearby day.
    for (const char* ruim : {"31/02/2026", "2026-13-01", "18.12.2026", "ontem"})
        EXPECT_THROW(DataHoraMultiCTe(QString::fromLatin1(ruim)), platform::Error) << ruim;

    // Each byte of the file one character of the code page, two bytes each, no mark.
    EXPECT_EQ(ArquivoNFeParaEnvio(QByteArray("a\xE3\x80", 3)), QByteArray("a\0\xE3\0\xAC\x20", 6));
    // An empty file stays empty; no byte-order mark is added to it either.
    EXPECT_EQ(ArquivoNFeParaEnvio(QByteArray()), QByteArray());
    // The XML through the code page: what it lacks becomes "?".
    EXPECT_EQ(XmlPelaPaginaAnsi(QStringLiteral("<x>São € ✓</x>")), QStringLiteral("<x>São € ?</x>"));
}

} // namespace

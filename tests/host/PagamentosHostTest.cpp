// The supplier-payment roads through the host program: tulva-host loads libtulvafin, opens its
// own payment window, and a roteiro picks a payment, sends it and confirms the password, whose
// window calls the writer the payment's bank names; each road's file and recorded payment.
#include "HostRun.h"
#include "host/RetornoBanco.h"
#include "frame/FrameTestSupport.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace tulva;

namespace {

// One road: a payment of the seeds "pagamentos" and "pagamentos_bancos", its records and where its file carries the
// bank's code and each record's width.
struct EstradaPagamento {
    // Labels the failures of this road and names the copy its file is moved to, as in pagfor.rem.
    const char* nome;
    // The key picked in the payments grid and used again to read the recorded result.
    int pagamento;
    // Decides the expected file sequence after sending: 5 for account 7001 and 1 for the others.
    int conta;
    // Counts the lines of the file, without the empty piece that follows the last line feed.
    int registros;
    // Width without the line ending. The check adds one, because splitting at the line feed leaves
    // the carriage return on each record.
    int largura;
    const char* inicio;   // the file header's first positions
};

// The roads run in this order against the same database and folder. A new row needs a payment from
// the two seeds and an account that fits the choice between sequence 5 and 1 made in the loop.
const EstradaPagamento kEstradas[] = {
    {"pagfor", 7001, 7001, 12, 500, "00123456"},
    {"brasil240", 7003, 7003, 43, 240, "00100000"},
    {"itau240", 7012, 7012, 56, 240, "34100000"},
    {"unibanco", 7016, 7016, 11, 320, "01REMESSA08CONTAS A PAGAR"},
};

// Each round writes a script, runs the host on it, checks the file byte by byte for shape and then
// reads the payment's row. Every round expects the same file name, so each one ends by moving its
// file away and clearing the recorded name.
TEST(PagamentosHost, APaymentSentFromTheHostsWindowsIsWrittenByItsBanksWriterAndRecorded)
{
    auto banco = test::SessaoPreparada();
    // The database is shared with other tests, so the company is seeded just when the count finds
    // none.
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1")).toInt() == 0)
        test::Semeia(*banco, "empresa");
    test::Semeia(*banco, {"pagamentos", "pagamentos_bancos"});
    QTemporaryDir pasta;
    // There is no WHERE clause: every account's parameters point to the temporary folder,
    // whichever bank a road uses.
    banco->execute(QStringLiteral("UPDATE tulva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = :p"),
                   {{QStringLiteral("p"), pasta.path()}});
    // The run takes today's day and month; the number is the payment date's first.
    const QString nome = QStringLiteral("PG") + QDate::currentDate().toString(QStringLiteral("ddMM")) + QStringLiteral("00");

    for (const EstradaPagamento& e : kEstradas) {
        // Adds the road's name to any failure in this round. A failed ASSERT leaves the whole
        // test, so the roads after it do not run.
        SCOPED_TRACE(e.nome);
        // On 5 March the name is PG050300 and the file is PG050300.REM, the same for all the
        // roads.
        const QString arquivo = pasta.filePath(nome + QStringLiteral(".REM"));
        const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
        QFile r(roteiro);
        // The script file is reused in each round, and Truncate removes the previous road's text.
        ASSERT_TRUE(r.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The payment number fills %1 first and the path then fills %2. The path belongs to the
        // expected message, so a file written elsewhere would not match the answer step.
        r.write(QStringLiteral("wait F_Enviar_Pagamento_Banco\n"
                               "pick DBGrid1 Pagamento=%1\n"
                               "click B_Enviar\n"
                               "wait F_Enviar_Pagamento_Banco_Senha\n"
                               "type EDT_Senha segredo\n"
                               "click B_OK\n"
                               "answer Ok Arquivo %2 gerado !\n"
                               "gone F_Enviar_Pagamento_Banco_Senha\n"
                               "click F_Enviar_Pagamento_Banco/B_Sair\n")
                    .arg(e.pagamento)
                    .arg(arquivo)
                    .toUtf8());
        // Closing flushes the script to disk before the host program opens it.
        r.close();
        // The arguments give the connection, the script, the library to load and the window class
        // to open in it.
        const test::HostRun run = test::RunHostProgram({QStringLiteral("--database"), test::TestDatabase::instance().conninfo(),
                                                        QStringLiteral("--roteiro"), roteiro, QStringLiteral("tulvafin"),
                                                        QStringLiteral("TF_Enviar_Pagamento_Banco")});
        ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
        // The nine steps are the nine lines of the script, and the one message is the "gerado"
        // notice it answers. A line added to the script changes this text too.
        EXPECT_TRUE(run.out.contains(QStringLiteral("roteiro: 9 steps, 1 messages"))) << run.out.toStdString();

        QFile f(arquivo);
        // On failure the folder's listing is printed, which shows whether a file was written under
        // another name.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << QDir(pasta.path()).entryList().join(u' ').toStdString();
        QList<QByteArray> registros = f.readAll().split('\n');
        // The file has to end with a line feed, which leaves an empty last piece. Taking it off
        // keeps the count to real records: 12 lines split into 13 pieces, and 12 remain.
        EXPECT_TRUE(registros.takeLast().isEmpty());
        // An ASSERT, because first() must not be called on an empty list.
        ASSERT_EQ(registros.size(), e.registros);
        EXPECT_TRUE(registros.first().startsWith(e.inicio)) << registros.first().left(20).constData();
        // For pagfor each piece is 501 bytes: 500 positions and the carriage return.
        for (const QByteArray& x : registros) EXPECT_EQ(x.size(), e.largura + 1);   // and its CR
        // The join goes through the current account, so the third column is the sequence kept for
        // the account that paid.
        const auto pago = banco->exec(QStringLiteral(R"(
            SELECT p.situacao, p.nome_arquivo, e.sequencial_paga_eletronico FROM tulva_fin.pagamento_eletronico p
              JOIN tulva_fin.parametro_pagamento_eletronico e ON e.sequencial_conta_corrente = p.sequencial_conta_corrente
             WHERE p.sequencial_pagamento = :p)"), {{QStringLiteral("p"), e.pagamento}});
        EXPECT_EQ(pago.value(0, 0).toString(), "E");
        // The recorded name has no extension, while the file on disk ends in .REM.
        EXPECT_EQ(pago.value(0, 1).toString(), nome);
        EXPECT_EQ(pago.value(0, 2).toInt(), e.conta == 7001 ? 5 : 1);
        // The next road's file has the same name in the same folder: this one is kept apart.
        ASSERT_TRUE(QFile::rename(arquivo, pasta.filePath(QString::fromLatin1(e.nome) + QStringLiteral(".rem"))));
        // The next road expects a name ending in 00 again, so this payment must not keep that name
        // as already taken for the day.
        banco->execute(QStringLiteral("UPDATE tulva_fin.pagamento_eletronico SET nome_arquivo = NULL WHERE sequencial_pagamento = :p"),
                       {{QStringLiteral("p"), e.pagamento}});
    }
}

// A Bradesco CNAB 240 payment sent from the host's payment window, then the bank's return of its
// file read in the host's return window by the reader bank 237 names: every payment listed as
// paid, the transfer among them.
TEST(PagamentosHost, ABradescoCnab240PaymentSentAndItsReturnReadInTheHostsReturnWindow)
{
    auto banco = test::SessaoPreparada();
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1")).toInt() == 0)
        test::Semeia(*banco, "empresa");
    // Payment 7001 stands for the whole seed, which the other test of this file also loads. The
    // count makes the two tests independent of their order.
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.pagamento_eletronico WHERE sequencial_pagamento = 7001")).toInt() == 0)
        test::Semeia(*banco, "pagamentos");
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.pagamento_eletronico WHERE sequencial_pagamento = 7901")).toInt() == 0)
        test::Semeia(*banco, "pagamentos_cnab240");
    QTemporaryDir pasta;
    banco->execute(QStringLiteral("UPDATE tulva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = :p"),
                   {{QStringLiteral("p"), pasta.path()}});
    // The bank's row names both the writer and the reader, so it has to be switched before the
    // first window opens.
    banco->execute(QStringLiteral("UPDATE tulva_fin.banco SET remessa_pagamento_eletronico = 'ex_gera_pagamento_eletronico_bradescocnab240',"
                                  " leiaute_pagfor = 'CNAB 240', retorno_pagamento_eletronico = 'ex_processar_retorno_bradescocnab240'"
                                  " WHERE codigo_banco = 237"));
    // Runs on every way out of the test, a failed ASSERT included, so later tests find bank 237
    // with its CNAB 500 writer again. It is declared after the connection it captures by reference
    // and is therefore destroyed before it.
    const auto pagfor = qScopeGuard([&banco] {
        banco->execute(QStringLiteral("UPDATE tulva_fin.banco SET remessa_pagamento_eletronico = 'ex_gera_pagamento_eletronico_bradesco',"
                                      " leiaute_pagfor = 'CNAB 500', retorno_pagamento_eletronico = NULL WHERE codigo_banco = 237"));
    });
    const QString arquivo = pasta.filePath(QStringLiteral("PG") + QDate::currentDate().toString(QStringLiteral("ddMM")) + QStringLiteral("00.REM"));
    // Both windows are driven through this helper, which overwrites the same script file each
    // time. ASSERT macros cannot be used in a function that returns a value, so a script that
    // cannot be written is reported as code -1 and caught by the caller's check.
    const auto roda = [&pasta](const QString& janela, const QString& passos) {
        const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
        QFile r(roteiro);
        if (!r.open(QIODevice::WriteOnly | QIODevice::Truncate)) return test::HostRun{-1, {}, {}};
        r.write(passos.toUtf8());
        r.close();
        return test::RunHostProgram({QStringLiteral("--database"), test::TestDatabase::instance().conninfo(), QStringLiteral("--roteiro"),
                                     roteiro, QStringLiteral("tulvafin"), janela});
    };

    // The sending run has to finish first, because the return file is built from the remittance it
    // leaves in the folder.
    const test::HostRun envio = roda(QStringLiteral("TF_Enviar_Pagamento_Banco"),
                                     QStringLiteral("wait F_Enviar_Pagamento_Banco\n"
                                                    "pick DBGrid1 Pagamento=7901\n"
                                                    "click B_Enviar\n"
                                                    "wait F_Enviar_Pagamento_Banco_Senha\n"
                                                    "type EDT_Senha segredo\n"
                                                    "click B_OK\n"
                                                    "answer Ok Arquivo %1 gerado !\n"
                                                    "gone F_Enviar_Pagamento_Banco_Senha\n"
                                                    "click F_Enviar_Pagamento_Banco/B_Sair\n").arg(arquivo));
    ASSERT_EQ(envio.code, 0) << envio.err.toStdString() << envio.out.toStdString();
    QFile remessa(arquivo);
    ASSERT_TRUE(remessa.open(QIODevice::ReadOnly)) << QDir(pasta.path()).entryList().join(u' ').toStdString();
    QFile retorno(pasta.filePath(QStringLiteral("RETORNO.RET")));
    ASSERT_TRUE(retorno.open(QIODevice::WriteOnly));
    // The return is derived from the bytes just sent, so it answers the same payments without a
    // fixed sample file.
    retorno.write(host::RetornoPagamento240(remessa.readAll()));
    // Flushes the return to disk before the second run reads it.
    retorno.close();

    // The two picks come between reading and processing, so they fail unless the grid already
    // lists those payments. The message counts 15 items over the whole return, while the query
    // further down looks at payment 7901 alone and expects 14.
    const test::HostRun leitura = roda(QStringLiteral("TF_Processar_Retorno"),
                                       QStringLiteral("wait F_Processar_Retorno\n"
                                                      "type edtBanco 237\n"
                                                      "type Edit2 %1\n"
                                                      "click b_le\n"
                                                      "pick DBGrid1 Pagamento=7991\n"
                                                      "pick DBGrid1 Pagamento=7914\n"
                                                      "click b_processa\n"
                                                      "answer Ok Confirmação de Pagamentos: 15 item(ns), 15 OK, 0 REJEITADO.\n"
                                                      "click B_Sair\n").arg(retorno.fileName()));
    // The answer step holds the full count message, so a different number of accepted or rejected
    // items makes the script fail here.
    ASSERT_EQ(leitura.code, 0) << leitura.err.toStdString() << leitura.out.toStdString();
    EXPECT_TRUE(leitura.out.contains(QStringLiteral("roteiro: 9 steps, 1 messages"))) << leitura.out.toStdString();
    // The reader changed nothing: the items still wait for the host's processing.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.item_pagamento_eletronico WHERE sequencial_pagamento = 7901"
                                           " AND retorno IS NULL")).toInt(), 14);
    // Undoes what sending recorded, the file name and the state, so the payment can be sent again
    // on the same database. The bank's own row is put back later by the scope guard.
    banco->execute(QStringLiteral("UPDATE tulva_fin.pagamento_eletronico SET nome_arquivo = NULL, situacao = 'A' WHERE sequencial_pagamento = 7901"));
}

} // namespace

// The CNAB 240 frame of the kit: batches filled in any order keep their own numbering and counts,
// the trailers count what was written, and a file is put in place without replacing another.
#include "bank_files/ArquivoBanco.h"
#include "bank_files/Cnab240.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::bank_files;

namespace {

LinhaRegistro linha(const QMap<QString, QString>& valores = {})
{
    LinhaRegistro l;
    l.coluna = [valores](const QString& c) { return valores.value(c); };
    return l;
}

// Records of 20 positions: type, batch, the record's number, the item's key.
const LayoutRegistro kHeaderLote("header de lote", {
    {1, 1, Forma::Igual, Fixo("1")},
    {2, 5, Forma::Zeros, Col("LOTE")},
    {6, 20, Forma::Brancos, Vazio()},
});
const LayoutRegistro kSegmento("segmento", {
    {1, 1, Forma::Igual, Fixo("3")},
    {2, 5, Forma::Zeros, Col("LOTE")},
    {6, 10, Forma::Zeros, Sequencia()},
    {11, 20, Forma::Brancos, Col("ITEM")},
});
const LayoutRegistro kTrailerLote("trailer de lote", {
    {1, 1, Forma::Igual, Fixo("5")},
    {2, 5, Forma::Zeros, Col("LOTE")},
    {6, 11, Forma::Zeros, Sequencia()},
    {12, 20, Forma::Zeros, Col("VALOR")},
});
const LayoutRegistro kPonta("ponta", {
    {1, 1, Forma::Zeros, Col("TIPO")},
    {2, 7, Forma::Zeros, Sequencia()},
    {8, 20, Forma::Brancos, Vazio()},
});

QStringList Linhas(const QByteArray& bytes)
{
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l.takeLast(), QString()); // the last record is ended too
    return l;
}

TEST(ArquivoCnab240, BatchesFilledInAnyOrderNumberTheirOwnRecordsAndTheTrailersCountThem)
{
    ArquivoCnab240 cnab(20);
    cnab.headerArquivo(kPonta, linha({{"TIPO", "0"}}));
    LoteCnab240& a = cnab.abreLote(kHeaderLote, linha({{"LOTE", "1"}}));
    LoteCnab240& b = cnab.abreLote(kHeaderLote, linha({{"LOTE", "2"}}));
    EXPECT_EQ(a.numero(), 1);
    EXPECT_EQ(b.numero(), 2);
    // Items arrive mixed: each batch's sequence is its own.
    EXPECT_EQ(b.segmento(kSegmento, linha({{"LOTE", "2"}, {"ITEM", "x"}})), 1);
    EXPECT_EQ(a.segmento(kSegmento, linha({{"LOTE", "1"}, {"ITEM", "y"}})), 1);
    EXPECT_EQ(b.segmento(kSegmento, linha({{"LOTE", "2"}, {"ITEM", "z"}})), 2);
    b.soma(150);
    b.soma(2);
    // Batches close in their order.
    EXPECT_THROW(cnab.fechaLote(b, kTrailerLote, linha()), platform::Error);
    EXPECT_THROW(cnab.trailerArquivo(kPonta, linha()), platform::Error);
    cnab.fechaLote(a, kTrailerLote, linha({{"LOTE", "1"}, {"VALOR", QString::number(a.centavos())}}));
    cnab.fechaLote(b, kTrailerLote, linha({{"LOTE", "2"}, {"VALOR", QString::number(b.centavos())}}));
    EXPECT_THROW(b.segmento(kSegmento, linha()), platform::Error);
    cnab.trailerArquivo(kPonta, linha({{"TIPO", "9"}}));

    EXPECT_EQ(Linhas(cnab.registros().bytes()), (QStringList{
        "0000001             ",
        "10001               ",
        "3000100001y         ",
        "50001000003000000000",   // header, one item, trailer
        "10002               ",
        "3000200001x         ",
        "3000200002z         ",
        "50002000004000000152",
        "9000009             ",   // the file's nine records, the trailer included
    }));
    EXPECT_EQ(cnab.lotes(), 2);
    EXPECT_EQ(cnab.segmentos(), 3);
    EXPECT_EQ(cnab.registrosControle(), 6);
    EXPECT_EQ(cnab.total(), 9);
    EXPECT_EQ(b.registros(), 4);
}

TEST(ArquivoCnab240, RecordsEmptiedOutAfterEachBatchStillCountInTheFileTrailer)
{
    ArquivoCnab240 cnab(20);
    QByteArray escrito;
    cnab.headerArquivo(kPonta, linha({{"TIPO", "0"}}));
    for (int n = 1; n <= 2; ++n) {
        LoteCnab240& lote = cnab.abreLote(kHeaderLote, linha({{"LOTE", QString::number(n)}}));
        lote.segmento(kSegmento, linha({{"LOTE", QString::number(n)}}));
        cnab.fechaLote(lote, kTrailerLote, linha({{"LOTE", QString::number(n)}}));
        escrito += cnab.registros().bytes();
        cnab.esvazia();
    }
    cnab.trailerArquivo(kPonta, linha({{"TIPO", "9"}}));
    escrito += cnab.registros().bytes();
    EXPECT_EQ(Linhas(escrito).last(), "9000008             ");
}

// Written straight into a bank file, the file is the one built in memory: the first open
// batch's records go out as they are built, a batch opened after it keeps its own apart (past a
// megabyte in a temporary file) until its turn.
TEST(ArquivoCnab240, WrittenStraightIntoTheFileItIsTheFileBuiltInMemory)
{
    const auto escreve = [](ArquivoCnab240& cnab) {
        cnab.headerArquivo(kPonta, linha({{"TIPO", "0"}}));
        LoteCnab240& a = cnab.abreLote(kHeaderLote, linha({{"LOTE", "1"}}));
        LoteCnab240& b = cnab.abreLote(kHeaderLote, linha({{"LOTE", "2"}}));
        for (int i = 0; i < 60000; ++i) {
            b.segmento(kSegmento, linha({{"LOTE", "2"}, {"ITEM", QString::number(i)}}));
            if (i % 20000 == 0) a.segmento(kSegmento, linha({{"LOTE", "1"}, {"ITEM", QString::number(i)}}));
        }
        cnab.fechaLote(a, kTrailerLote, linha({{"LOTE", "1"}, {"VALOR", "1"}}));
        b.segmento(kSegmento, linha({{"LOTE", "2"}, {"ITEM", "ultimo"}}));
        LoteCnab240& c = cnab.abreLote(kHeaderLote, linha({{"LOTE", "3"}}));
        c.segmento(kSegmento, linha({{"LOTE", "3"}, {"ITEM", "c"}}));
        EXPECT_EQ(b.registros(), 60002);
        cnab.fechaLote(b, kTrailerLote, linha({{"LOTE", "2"}, {"VALOR", "2"}}));
        cnab.fechaLote(c, kTrailerLote, linha({{"LOTE", "3"}, {"VALOR", "3"}}));
        cnab.trailerArquivo(kPonta, linha({{"TIPO", "9"}}));
    };
    ArquivoCnab240 memoria(20);
    escreve(memoria);

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("LOTES.REM"));
    ArquivoBanco arquivo(caminho, 20);
    ArquivoCnab240 direto(arquivo, 20);
    escreve(direto);
    EXPECT_EQ(direto.registros().registros(), 0);
    EXPECT_EQ(direto.total(), memoria.total());
    EXPECT_EQ(arquivo.registros(), memoria.total());
    arquivo.conclui();
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes == memoria.registros().bytes());
    const QStringList l = Linhas(bytes);
    ASSERT_EQ(l.size(), 1 + 5 + 60003 + 3 + 1);
    EXPECT_EQ(l[6], "10002               ");
    EXPECT_EQ(l[7], "30002000010         ");
    EXPECT_EQ(l.last(), QStringLiteral("9%1             ").arg(l.size(), 6, 10, QChar(u'0')));
}

TEST(Cnab240, FebrabansHeaderAndTrailerPlaceTheFilesValues)
{
    const LayoutRegistro header = HeaderArquivoCnab240({
        .banco = Fixo("1"), .tipoInscricao = Fixo("2"), .inscricao = Fixo("12345678000190"), .convenio = Fixo("CONV"),
        .agencia = Fixo("3069"), .digitoAgencia = Fixo("0"), .conta = Fixo("9004"), .digitoConta = Fixo("1"),
        .digitoAgenciaConta = Fixo(" "), .nomeEmpresa = Fixo("EMPRESA"), .nomeBanco = Fixo("BANCO"),
        .dataHora = Fixo("05032026083000"), .numero = Fixo("7"), .versao = Fixo("30"), .densidade = Fixo("1600"),
    });
    const QString h = header.monta(linha());
    ASSERT_EQ(h.size(), 240);
    EXPECT_EQ(h.mid(0, 8), "00100000");
    EXPECT_EQ(h.mid(17, 15), "212345678000190");
    EXPECT_EQ(h.mid(32, 20), QStringLiteral("CONV").leftJustified(20));
    EXPECT_EQ(h.mid(52, 20), "0306900000000090041 ");
    EXPECT_EQ(h.mid(72, 30).trimmed(), "EMPRESA");
    EXPECT_EQ(h.mid(102, 30).trimmed(), "BANCO");
    EXPECT_EQ(h.mid(142, 29), "10503202608300000000703001600");
    EXPECT_EQ(h.mid(171).trimmed(), "");

    LinhaRegistro l = linha();
    l.numero = 12;
    const QString t = TrailerArquivoCnab240(Fixo("1"), Fixo("3")).monta(l);
    EXPECT_EQ(t.left(35), "00199999         000003000012000000");
    EXPECT_EQ(t.size(), 240);
}

TEST(RegistrosBanco, ARecordOfAnotherWidthIsRefusedAndKeepsNothing)
{
    RegistrosBanco r(20);
    r.gravaTexto(QStringLiteral("ação").leftJustified(20), QStringLiteral("um"));
    EXPECT_THROW(r.gravaTexto(QStringLiteral("curto"), QStringLiteral("dois")), ArquivoRecusado);
    EXPECT_EQ(r.registros(), 1);
    EXPECT_EQ(r.bytes(), QByteArray("a\xe7\xe3o                \r\n"));
}

TEST(ArquivoBanco, AClosedFileIsReadBackAndPutInPlaceOnlyWhileTheNameIsFree)
{
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("PG050301.REM"));
    RegistrosBanco r(4);
    r.gravaTexto(QStringLiteral("ABCD"), QStringLiteral("x"));
    {
        ArquivoBanco arquivo(alvo, 4);
        arquivo.grava(r);
        arquivo.fecha();
        QFile lido(arquivo.temporario());
        ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
        EXPECT_EQ(lido.readAll(), "ABCD\r\n");
        // Someone took the name meanwhile: it stays as it was, and ours is not put in place.
        QFile outro(alvo);
        ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
        outro.write("OUTRO");
        outro.close();
        EXPECT_FALSE(arquivo.concluiSemSubstituir());
    }
    QFile lido(alvo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), "OUTRO");
    // The unconcluded file is gone with its writer.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    QFile::remove(alvo);
    ArquivoBanco arquivo(alvo, 4);
    arquivo.grava(r);
    EXPECT_TRUE(arquivo.concluiSemSubstituir());
    QFile posto(alvo);
    ASSERT_TRUE(posto.open(QIODevice::ReadOnly));
    EXPECT_EQ(posto.readAll(), "ABCD\r\n");
}

} // namespace

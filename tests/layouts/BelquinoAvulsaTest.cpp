// Belquino's manual-note form, headless on real PostgreSQL over the seed notas_avulsas_leiaute:
// the sheet's bytes as the print folder receives them (impressao/pasta_arquivos, through the raw
// print road, no command interpreter), read back line by line against the form's table (codes,
// blank counts, widths) and kept as a golden byte file; the carry lines over two and three
// sheets, a full body, the first note of several, the discounts and due dates, the form serial,
// a refused job and an empty selection.
#include "NotasAvulsasServicos.h"

#include "layouts/manual_notes/ImpressaoNotaAvulsaBelquino.h"

using namespace tulva;
using layouts::manual_notes::ImpressaoNotaAvulsaBelquino;
using NotasAvulsasServicos = test::NotasAvulsasServicos;

namespace {

QByteArray B(int n) { return QByteArray(n, ' '); }
// The seed customer's accented name as the form printer reads it: Windows-1252, one byte a letter.
const char* const kCliente1252 = "Casa de Carnes Para\xEDso S\xE3o Jo\xE3o Ltda";
// A value right-aligned to n.
QByteArray D(const char* v, int n) { return B(n - int(qstrlen(v))) + v; }
// A text followed by blanks to n.
QByteArray E(const char* v, int n) { return (QByteArray(v) + B(n)).left(n); }

class BelquinoAvulsa : public NotasAvulsasServicos {
protected:
    void SetUp() override
    {
        NotasAvulsasServicos::SetUp();
        banco().execute("UPDATE tulva_fin.cliente SET endereco = 'Rua Marcelino Pires', numero = '1200', bairro = 'Centro',"
                        " cep = '79805-111', inscricao_estadual = '283456789', razao_social = 'Casa de Carnes Paraíso São João Ltda'"
                        " WHERE codigo_cliente = 1111");
    }
    // Note 128's items replaced by n items of 1 x 10,00 (or of value g).
    void itensDe128(int n, bool valorG = false)
    {
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11106");
        banco().execute(QStringLiteral("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                                       " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total)"
                                       " SELECT 1119000 + g, 11106, '1112', 'ITEM ' || g, 'KG', 1, %2, %2 FROM generate_series(1, %1) g")
                            .arg(n).arg(valorG ? QStringLiteral("g") : QStringLiteral("10")));
    }
    void semTitulos() { banco().execute("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 11106"); }
    void titulo(int k, const char* vencimento, double valor)
    {
        banco().execute(QStringLiteral("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                                       " data_vencimento, valor, sequencial_especie_titulo) VALUES (:k, 1, '128-' || :k, %1, :v, 111)")
                            .arg(QString::fromUtf8(vencimento)),
                        {{"k", 111070 + k}, {"v", valor}});
        banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                        " VALUES (:k, 11106)", {{"k", 111070 + k}});
    }
    // The run; the job's bytes as the print folder received them (empty: none).
    QByteArray imprime(const QVariantList& notas)
    {
        frame::LimpaClausulaIn(banco(), 0);
        frame::GravaClausulaInNumeros(banco(), 0, notas);
        platform::MatrixPrinter impressora;
        impressora.PortaComunicacao = QStringLiteral("LPT1");
        ImpressaoNotaAvulsaBelquino(layouts::manual_notes::Chamada{nullptr, impressora});
        QDir d(pasta.filePath(QStringLiteral("impressos")));
        const QStringList jobs = d.entryList(QDir::Files, QDir::Name);
        if (jobs.isEmpty()) return {};
        EXPECT_EQ(jobs.size(), 1);
        const QByteArray bytes = test::readFile(d.filePath(jobs.first()));
        for (const QString& j : jobs) d.remove(j);
        return bytes;
    }
    static QList<QByteArray> Linhas(const QByteArray& bytes)
    {
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QList<QByteArray> l = bytes.split('\n');
        l.removeLast();
        for (QByteArray& x : l) {
            EXPECT_TRUE(x.endsWith('\r'));
            x.chop(1);
        }
        return l;
    }
    static QList<QByteArray> Cabecalho(const char* numero)
    {
        return {"\x1b" "0", "\x1b" "2", "\x1b" "G", "\x1b\x12" + B(69) + D(numero, 8), "\x1b" "H", "",
                B(60) + "5101   ", B(60) + "20/03/2026", "", "",
                B(8) + E(kCliente1252, 44) + B(4) + "79805-111",
                B(8) + E("Rua Marcelino Pires 1200", 35) + B(13) + E("Centro", 17),
                B(8) + E("Dourados", 27) + B(21) + "MS",
                B(8) + E("12.345.678/0001-95", 23) + B(24) + E("283456789", 16), "", ""};
    }
    static QByteArray Item(int k, const char* valor)
    {
        return " " + D("1", 8) + " " + E(QByteArray("ITEM " + QByteArray::number(k)).constData(), 38) + " " + D(valor == QByteArray("10,00") ? "10,0000" : "", 9)
             + "  " + D(valor, 10);
    }
    static QList<QByteArray> Vazias(int n) { return QList<QByteArray>(n); }
    static QList<QByteArray> RodapeSemObservacao(const char* total)
    {
        return QList<QByteArray>{"", "", B(58) + D(total, 12)} + Vazias(3);
    }
};

// Note 128 with five items, a discount and two titles: one sheet of 36 lines: the header, the
// five items, the discount, "VENCIMENTO(s):" and the two due dates, five blank lines, the footer
// (no observation: the total on its third line) and three blank lines. The golden byte file; the
// note marked; nothing started but the print road, no file of the layout's own.
TEST_F(BelquinoAvulsa, OneSheetLineByLine)
{
    itensDe128(5);
    banco().execute("INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor, tipo_desconto, percentual)"
                    " VALUES (11106, 5, 'PR', 10)");
    titulo(1, "DATE '2026-05-20'", 200);
    const QByteArray bytes = imprime({11106});
    const QString golden = QStringLiteral(TULVA_GOLDEN_DIR "/belquino_avulsa_128.prn");
    if (qEnvironmentVariableIntValue("TULVA_UPDATE_GOLDEN") == 1) test::writeFile(golden, bytes);
    EXPECT_EQ(test::readFile(golden), bytes) << "golden file belquino_avulsa_128.prn";

    QList<QByteArray> esperadas = Cabecalho("128");
    for (int k = 1; k <= 5; ++k) esperadas << Item(k, "10,00");
    esperadas << "  " + E("DESCONTO PROMOCIONAL ( 10,00% )", 40) + B(16) + D("5,00", 12);
    esperadas << B(12) + "VENCIMENTO(s):";
    esperadas << B(13) + "20/04/2026  -  " + D("300,00", 12);
    esperadas << B(13) + "20/05/2026  -  " + D("200,00", 12);
    esperadas << Vazias(5) << RodapeSemObservacao("300,00");
    const QList<QByteArray> linhas = Linhas(bytes);
    ASSERT_EQ(linhas.size(), 36);
    for (int i = 0; i < 36; ++i) EXPECT_EQ(linhas[i], esperadas[i]) << "line " << i + 1;
    // The customer line in Windows-1252: "í" and "ã" one byte each, no UTF-8 sequence.
    EXPECT_EQ(linhas[10].mid(8 + 15, 5), QByteArray("Para\xED"));
    EXPECT_EQ(linhas[10].mid(8 + 23, 3), QByteArray("S\xE3o"));
    EXPECT_EQ(linhas[10].size(), 8 + 44 + 4 + 9) << "the name fixed to 44 by letters";
    EXPECT_FALSE(bytes.contains("\xC3")) << "no UTF-8 lead byte";
    EXPECT_EQ(situacao(11106), "I");
    EXPECT_EQ(platform::rawPrintProgram(), QStringLiteral("lp")) << "no program of its own";
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("Nota.txt"))));
}

// Thirteen items: twelve, "A TRANSPORTAR" with their amount, seven blank lines; the second
// sheet's header, "DE TRANSPORTE" with the same amount, the thirteenth item and the footer. Twelve
// items exactly: "A TRANSPORTAR" and a second sheet of header and footer only. Thirty: the third
// sheet carries the second sheet's items only. Each sheet 36 lines.
TEST_F(BelquinoAvulsa, CarryLinesOverSheets)
{
    const QByteArray aTransportar = "\x1b\x12" + B(5) + "A TRANSPORTAR" + B(40);
    const QByteArray deTransporte = B(7) + "DE TRANSPORTE" + B(40);
    semTitulos();
    {
        SCOPED_TRACE("13 items");
        itensDe128(13);
        const QList<QByteArray> l = Linhas(imprime({11106}));
        ASSERT_EQ(l.size(), 72);
        QList<QByteArray> e = Cabecalho("128");
        for (int k = 1; k <= 12; ++k) e << Item(k, "10,00");
        e << aTransportar + D("120,00", 12) << Vazias(7) << Cabecalho("128") << deTransporte + D("120,00", 12) << Item(13, "10,00");
        e << Vazias(12) << RodapeSemObservacao("300,00");
        for (int i = 0; i < 72; ++i) EXPECT_EQ(l[i], e[i]) << "line " << i + 1;
    }
    {
        SCOPED_TRACE("12 items");
        itensDe128(12);
        const QList<QByteArray> l = Linhas(imprime({11106}));
        ASSERT_EQ(l.size(), 72);
        QList<QByteArray> e = Cabecalho("128");
        for (int k = 1; k <= 12; ++k) e << Item(k, "10,00");
        e << aTransportar + D("120,00", 12) << Vazias(7) << Cabecalho("128") << Vazias(14) << RodapeSemObservacao("300,00");
        for (int i = 0; i < 72; ++i) EXPECT_EQ(l[i], e[i]) << "line " << i + 1;
    }
    {
        SCOPED_TRACE("11 items and a title: the heading fills the body, the due date on the next sheet");
        banco().execute("SAVEPOINT caso");
        itensDe128(11);
        titulo(1, "DATE '2026-05-20'", 110);
        const QList<QByteArray> l = Linhas(imprime({11106}));
        ASSERT_EQ(l.size(), 72);
        EXPECT_EQ(l[16 + 10], Item(11, "10,00"));
        EXPECT_EQ(l[16 + 11], B(12) + "VENCIMENTO(s):");
        EXPECT_EQ(l[16 + 12], aTransportar + D("110,00", 12));
        EXPECT_EQ(l[36 + 16], deTransporte + D("110,00", 12));
        EXPECT_EQ(l[36 + 17], B(13) + "20/05/2026  -  " + D("110,00", 12));
        EXPECT_EQ(l[36 + 18], "");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    {
        SCOPED_TRACE("30 items");
        itensDe128(30, true);
        const QList<QByteArray> l = Linhas(imprime({11106}));
        ASSERT_EQ(l.size(), 108);
        // Sheet 1: items 1-12 (78); sheet 2: the carry-in line and items 13-23 (198); sheet 3: 24-30.
        EXPECT_EQ(l[28], aTransportar + D("78,00", 12));
        EXPECT_EQ(l[36 + 16], deTransporte + D("78,00", 12));
        EXPECT_EQ(l[36 + 17].mid(10, 7), "ITEM 13");
        EXPECT_EQ(l[36 + 28], aTransportar + D("198,00", 12));
        EXPECT_EQ(l[72 + 16], deTransporte + D("198,00", 12));
        EXPECT_EQ(l[72 + 17].mid(10, 7), "ITEM 24");
        EXPECT_EQ(l[72 + 23].mid(10, 7), "ITEM 30");
    }
}

// The body's rows and the numbering, each a case on note 128.
TEST_F(BelquinoAvulsa, Cases)
{
    {
        SCOPED_TRACE("several notes: the first prints");
        banco().execute("SAVEPOINT caso");
        const QList<QByteArray> l = Linhas(imprime({11106, 11101}));
        // Note 123 (key 11101): 15 items and three due dates on two sheets; its observation in the
        // second sheet's footer (lines 31-33), the first piece as it stands, the others to 55.
        ASSERT_EQ(l.size(), 72);
        EXPECT_EQ(l[3], "\x1b\x12" + B(69) + D("123", 8));
        EXPECT_EQ(l[36 + 3], l[3]);
        EXPECT_EQ(l[66], " " + QByteArray("Entregar na doca 3 Horario de recebimento 7h as 11h"));
        EXPECT_EQ(l[67], " " + B(55));
        EXPECT_EQ(l[68], " " + B(55) + " " + D("12.050,00", 12));
        EXPECT_EQ(situacao(11101), "I");
        EXPECT_EQ(situacao(11106), "G");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    {
        SCOPED_TRACE("a TR discount padded to 40; titles of one date and value once; a title without date");
        banco().execute("SAVEPOINT caso");
        itensDe128(1);
        banco().execute("INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor, tipo_desconto, percentual)"
                        " VALUES (11106, 1.5, 'TR', 5.5)");
        titulo(1, "DATE '2026-04-20'", 300);
        titulo(2, "NULL", 20);
        const QList<QByteArray> l = Linhas(imprime({11106}));
        ASSERT_EQ(l.size(), 36);
        EXPECT_EQ(l[16], Item(1, "10,00"));
        EXPECT_EQ(l[17], "  " + E("DESCONTO PROMOCIONAL ** (  5,50% )", 40) + B(16) + D("1,50", 12));
        EXPECT_EQ(l[18], B(12) + "VENCIMENTO(s):");
        EXPECT_EQ(l[19], B(13) + "20/04/2026  -  " + D("300,00", 12)) << "two titles of 20/04 and 300,00 once";
        EXPECT_EQ(l[20], B(13) + "C/APRES  -  " + D("20,00", 12));
        EXPECT_EQ(l[21], "");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    {
        SCOPED_TRACE("controla_formulario 1: the company's next serial, stored with series U; a reprint keeps it");
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva.config_tulva SET controla_formulario = 1");
        const QList<QByteArray> l = Linhas(imprime({11106}));
        ASSERT_EQ(l.size(), 36);
        EXPECT_EQ(l[3], "\x1b\x12" + B(69) + D("7001", 8));
        EXPECT_EQ(banco().scalar("SELECT nota_saida || '/' || serie || '/' || situacao FROM tulva_mat.nota_saida"
                                 " WHERE sequencial_nota_saida = 11106").toString(), QStringLiteral("7001/U/I"));
        EXPECT_EQ(banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toDouble(), 7001);
        banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 11106");
        const QList<QByteArray> l2 = Linhas(imprime({11106}));
        ASSERT_EQ(l2.size(), 36);
        EXPECT_EQ(l2[3], "\x1b\x12" + B(69) + D("7002", 8)) << "the next run the next serial";
        // The note is in 'I' now: a reprint prints its stored number and draws no serial.
        const QList<QByteArray> l3 = Linhas(imprime({11106}));
        ASSERT_EQ(l3.size(), 36);
        EXPECT_EQ(l3[3], "\x1b\x12" + B(69) + D("7002", 8)) << "a reprint keeps its number";
        EXPECT_EQ(banco().scalar("SELECT nota_saida || '/' || serie || '/' || situacao FROM tulva_mat.nota_saida"
                                 " WHERE sequencial_nota_saida = 11106").toString(), QStringLiteral("7002/U/I"));
        EXPECT_EQ(banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toDouble(), 7002)
            << "no serial reserved for a reprint";
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A print system that refuses the job: the error reaches the caller and the note stays unmarked;
// an empty selection sends nothing.
TEST_F(BelquinoAvulsa, ARefusedJobMarksNothingAndAnEmptySelectionSendsNothing)
{
    {
        const test::ConfiguracaoDaVez semPasta({{QStringLiteral("impressao/pasta_arquivos"), QString()}});
        const QString lp = pasta.filePath(QStringLiteral("lp"));
        test::writeFile(lp, "#!/bin/sh\ncat > /dev/null\necho 'lp: impressora fora de linha' >&2\nexit 1\n");
        QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::setRawPrintProgram(lp);
        EXPECT_THROW(imprime({11106}), platform::Error);
        EXPECT_EQ(situacao(11106), "G");
        EXPECT_TRUE(banco().inTransaction());
        platform::setRawPrintProgram(QStringLiteral("lp"));
    }
    EXPECT_TRUE(imprime({}).isEmpty());
}

} // namespace

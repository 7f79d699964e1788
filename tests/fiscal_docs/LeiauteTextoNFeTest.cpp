// The outside emitter's NF-e records over rows of real queries: the tag and code columns of the
// shared item definition, the ICMS, PIS and COFINS tables, the records a note writes or leaves out,
// values holding "|", and the refusal of a situation the layout has no fields for. Each record is
// read back by splitting at its carriage return and bars.
#include "fiscal_docs/emitter_text/LeiauteTextoNFe.h"

#include "frame/Sessao.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::emitter_text;

namespace {

// The records of a text: tag and fields, each record's trailing bar removed.
QList<QStringList> Registros(const QString& texto)
{
    // Reads "A|2.00| |" and a carriage return back as "A", "2.00", " ". Only one bar is removed
    // from the end, so empty fields before it survive: "Y02|||||" gives the tag and four empty
    // fields. The text must end in a carriage return, and SkipEmptyParts drops the empty piece
    // after it.
    QList<QStringList> r;
    EXPECT_FALSE(texto.contains(u'\n'));
    EXPECT_TRUE(texto.endsWith(u'\r'));
    for (const QString& linha : texto.split(u'\r', Qt::SkipEmptyParts)) {
        EXPECT_TRUE(linha.endsWith(u'|')) << linha.toStdString();
        r << linha.chopped(1).split(u'|');
    }
    return r;
}
QStringList Tags(const QList<QStringList>& registros)
{
    // split() returns at least one part, so first() is valid even for a record without fields.
    QStringList t;
    for (const QStringList& r : registros) t << r.first();
    return t;
}
QStringList Registro(const QList<QStringList>& registros, const QString& tag)
{
    // Gives the fields without the tag, and only those of the first record with that tag; repeated
    // records have to be found by index. A missing tag fails the test and returns an empty list,
    // on which value(i) is still harmless while first() is not.
    for (const QStringList& r : registros)
        if (r.first() == tag) return r.mid(1);
    ADD_FAILURE() << "no record " << tag.toStdString();
    return {};
}

// Rows come from real queries so that the writer sees the column names and types PostgreSQL gives.
// Each test has its own connection, and its changes are rolled back.
class LeiauteTexto : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        // Run before begin(), so the session's preparation is not part of the transaction that
        // TearDown undoes.
        frame::PreparaSessao(*banco, 1);
        banco->begin();
    }
    void TearDown() override { banco->rollback(); }

    // An item row: the values of the item and the shared tag and code columns over its situations.
    Linha item(int n, const QString& icms, const QString& ipi, const QString& pis, const QString& cofins,
               const QString& modBC = {})
    {
        // The values are text already in its final format, and the tests expect them back
        // unchanged. PIS and COFINS have different rates and amounts (1.65 and 7.60, 0.1000 and
        // 0.2000), so a swapped column shows up. A null QString is bound as SQL NULL, meaning an
        // item without that situation, which is not the same as an empty string. The tag and code
        // columns come from the database function, not from this test.
        const platform::Result r = banco->exec(QStringLiteral(R"(
            SELECT :n AS nitem, 'Picanha | maturada' AS infadprod, 'P01' AS cprod, 'Picanha' AS xprod,
                   '02013000' AS ncm, '5101' AS cfop, 'KG' AS ucom, '10.0000' AS qcom, '50.0000' AS vuncom,
                   '500.00' AS vprod, 'KG' AS utrib, '10.0000' AS qtrib, '50.0000' AS vuntrib, ' ' AS vdesc,
                   '500.00' AS vbc, '18.00' AS picms, '90.00' AS vicms, '10.00' AS predbc, '4' AS modbcst,
                   '0.00' AS predbcst, '100.00' AS vbcst, '17.00' AS picmsst, '17.00' AS vicmsst,
                   '7.50' AS vipi, '500.00' AS vbcipi, '1.50' AS pipi,
                   '500.00' AS vbc_pis, '1.65' AS ppis, '8.25' AS vpis, '10.0000' AS qbcprod, '0.1000' AS valiqprod,
                   '500.00' AS vbc_cofins, '7.60' AS pcofins, '38.00' AS vcofins,
                   '10.0000' AS qbcprod_cofins, '0.2000' AS valiqprod_cofins, t.*
              FROM tulva_nfe.tags_item_texto(:icms, :ipi, :pis, :cofins, :modbc) t)"),
                                               {{"n", n},
                                                {"icms", icms.isNull() ? QVariant() : QVariant(icms)},
                                                {"ipi", ipi.isNull() ? QVariant() : QVariant(ipi)},
                                                {"pis", pis.isNull() ? QVariant() : QVariant(pis)},
                                                {"cofins", cofins.isNull() ? QVariant() : QVariant(cofins)},
                                                {"modbc", modBC.isNull() ? QVariant() : QVariant(modBC)}});
        return LinhaDe(r, 0);
    }
    // A header row of kind `tipo` with the blanks its query gives to what the note lacks.
    static NotaTexto nota(const QString& tipo)
    {
        // Keys are stored in lower case, so the later insert of "infcpl" replaces the blank put
        // there for "infCpl" instead of adding a second entry. What is not overridden stays a
        // single space, which the records show as " " and not as an empty field.
        NotaTexto n;
        n.tipo = tipo;
        n.numero = QStringLiteral("15");
        for (const char* c : {"versao", "id", "cUF", "natOp", "mod", "serie", "xNome", "CNPJ", "xNomedest", "CNPJdest",
                              "xLgrdest", "vNF", "modFrete", "xNome_TRANS", "xEnder_TRANS", "placa", "qVol", "nLacre",
                              "infAdFisco", "infCpl"})
            n.cabecalho.insert(QString::fromLatin1(c).toLower(), QStringLiteral(" "));
        n.cabecalho.insert("versao", "2.00");
        n.cabecalho.insert("tag_e02_03", "02");
        n.cabecalho.insert("ie_trans", "123");
        // The value brings its own tag and a bar, so the choice between tags is made by the query
        // and the writer must not add another one.
        n.cabecalho.insert("cpf_cnpj_trans", "X04|12345678000190");
        n.cabecalho.insert("infcpl", "Pedido 7.");
        return n;
    }
    std::unique_ptr<platform::Connection> banco;
};

} // namespace

TEST_F(LeiauteTexto, NoteRecordsInOrderAndWhatEachKindWrites)
{
    struct Caso {
        const char* tipo;
        bool localEntrega;
        QStringList tags;
    };
    // The start and the end shared by the kinds; the cases below differ only in G, X33, Y and Y02.
    const QStringList comuns = {"A", "B", "C", "C02", "C05", "E", "E02", "E05"};
    const QStringList fim = {"W", "W02", "X", "X03", "X04", "X18", "X26"};
    const Caso casos[] = {
        // Without items W follows E05, or G for an invoicing note with a delivery place.
        {"DS", false, comuns + fim + QStringList{"Z"}},
        {"F", true, comuns + QStringList{"G"} + fim + QStringList{"X33", "Y", "Y02", "Z"}},
        {"F", false, comuns + fim + QStringList{"X33", "Y", "Y02", "Z"}},
        {"A", false, comuns + fim + QStringList{"Y", "Y02", "Z"}},
        {"ES", false, comuns + fim + QStringList{"Z"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        NotaTexto n = nota(QString::fromLatin1(c.tipo));
        // A number means there is a delivery place; an invalid QVariant plays the part of SQL
        // NULL.
        n.cabecalho.insert("sequencial_local_entrega", c.localEntrega ? QVariant(9) : QVariant());
        // The result holds either the text or a refusal, so the refusal is checked before the text
        // is read.
        const TextoNota t = EscreveNotaTexto(n);
        ASSERT_TRUE(t.recusa.isEmpty());
        const auto r = Registros(t.texto);
        EXPECT_EQ(Tags(r), c.tags);
        // The number the run chose, never the column nNF.
        n.cabecalho.insert("nnf", "999");
        // Index 6 counts from the field after the tag, since Registro() has removed it.
        EXPECT_EQ(Registro(Registros(EscreveNotaTexto(n).texto), "B").value(6), "15");
        EXPECT_EQ(Registro(r, "A"), (QStringList{"2.00", " "}));
        EXPECT_EQ(Registro(r, "X04"), QStringList{"12345678000190"}) << "the column carries its own tag";
        EXPECT_EQ(Registro(r, "Z"), (QStringList{" ", "Pedido 7."}));
    }

    // The file of two notes: the count, then the first note's A record right after the carriage return.
    const QString arquivo = CabecalhoArquivo(2) + EscreveNotaTexto(nota("F")).texto + EscreveNotaTexto(nota("F")).texto;
    EXPECT_TRUE(arquivo.startsWith(QStringLiteral("NOTA FISCAL|2|\rA|2.00| |\rB|")));
    // The heading has the same shape as a record, tag, fields, bar and carriage return, so
    // Registros() can read the whole file.
    EXPECT_EQ(Tags(Registros(arquivo)).count("A"), 2);
}

TEST_F(LeiauteTexto, CarrierExemptionTitlesAndValuesHoldingBars)
{
    // One note is changed step by step through the test, so later checks see the earlier changes.
    NotaTexto n = nota("F");
    struct Caso {
        const char* ie;
        const char* escrito;
    };
    // Only the exact "ISENTO" becomes a blank; the lower-case word and a real number pass
    // unchanged.
    for (const Caso& c : {Caso{"ISENTO", " "}, Caso{" ", " "}, Caso{"isento", "isento"}, Caso{"12345", "12345"}}) {
        n.cabecalho.insert("ie_trans", c.ie);
        EXPECT_EQ(Registro(Registros(EscreveNotaTexto(n).texto), "X03").value(1), c.escrito) << c.ie;
    }

    // Titles: Y02 from the first, with the chosen number; one Y07 each. Without a title Y02's
    // four fields are empty.
    EXPECT_EQ(Registro(Registros(EscreveNotaTexto(n).texto), "Y02"), (QStringList{"", "", "", ""}));
    // The first three values belong to the invoice as a whole and go to Y02, the other three to
    // the title's own Y07.
    Linha t1{{"vorig", "300.00"}, {"vdesc", "0.00"}, {"vliq", "300.00"}, {"ndup", "15-1"}, {"dvenc", "2026-04-15"},
             {"vdup", "150.00"}};
    Linha t2 = t1;
    t2.insert("ndup", "15-2");
    t2.insert("dvenc", "2026-05-15");
    n.titulos = {t1, t2};
    auto r = Registros(EscreveNotaTexto(n).texto);
    // The first field is the note's number 15, not the title's "15-1"; the amounts are those of
    // the first title.
    EXPECT_EQ(Registro(r, "Y02"), (QStringList{"15", "300.00", "0.00", "300.00"}));
    EXPECT_EQ(Tags(r).count("Y07"), 2);
    // Registro() would return the first Y07, so the second is reached by its last index, and its
    // tag is still in the list.
    EXPECT_EQ(r[Tags(r).lastIndexOf("Y07")], (QStringList{"Y07", "15-2", "2026-05-15", "150.00"}));

    // A free text holding "|", CR or LF stays one field of one record; accents removed.
    n.cabecalho.insert("xnomedest", "Açougue | Central\r\nLtda");
    n.observacao = QStringLiteral("Entregar à tarde | portão 2");
    r = Registros(EscreveNotaTexto(n).texto);
    EXPECT_EQ(Registro(r, "E"), (QStringList{"Acougue   Central  Ltda", "", ""}));
    // The observation is joined straight after "Pedido 7." with no separator of its own, and gets
    // the same cleaning as the header's text.
    EXPECT_EQ(Registro(r, "Z"), (QStringList{" ", "Pedido 7.Entregar a tarde   portao 2"}));
    EXPECT_EQ(Tags(r).count("Z"), 1);
}

TEST_F(LeiauteTexto, IcmsTableByTheSharedTagColumns)
{
    // Each case fixes the record chosen for a situation and the exact fields written in it.
    struct Caso {
        const char* situacao; // the item's ICMS situation code
        const char* tag;
        QStringList campos; // after orig
    };
    // The longest record, used by 70 as it stands and by 90 with only the code changed, hence the
    // mid(1) below.
    const QStringList completo = {"70", "3", "10.00", "500.00", "18.00", "90.00", "4", " ", "0.00", "100.00", "17.00", "17.00"};
    // A situation of three digits is matched by its last two: "110" gives N03 with "10", and "030"
    // gives N05 with "30". Two digits work alike, as "20" gives N04. The reduction "10.00" appears
    // only in 20, 51, 70 and 90, and 40, 41 and 50 write nothing after the code.
    const Caso casos[] = {
        {"000", "N02", {"00", "3", "500.00", "18.00", "90.00"}},
        {"110", "N03", {"10", "3", "500.00", "18.00", "90.00", "4", " ", "0.00", "100.00", "17.00", "17.00"}},
        {"20", "N04", {"20", "3", "10.00", "500.00", "18.00", "90.00"}},
        {"030", "N05", {"30", "4", " ", "0.00", "100.00", "17.00", "17.00"}},
        {"040", "N06", {"40"}},
        {"141", "N06", {"41"}},
        {"50", "N06", {"50"}},
        {"051", "N07", {"51", "3", "10.00", "500.00", "18.00", "90.00"}},
        {"60", "N08", {"60", "100.00", "17.00"}},
        {"070", "N09", completo},
        {"190", "N10", QStringList{"90"} + completo.mid(1)},
        {nullptr, "N06", {"40"}}, // no situation: 40
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao ? c.situacao : "none");
        NotaTexto n = nota("F");
        // IPI, PIS and COFINS keep codes the layout accepts, so a refusal could come only from the
        // ICMS code under test.
        n.itens = {item(1, c.situacao ? QString::fromLatin1(c.situacao) : QString(), "52", "01", "01")};
        const TextoNota t = EscreveNotaTexto(n);
        ASSERT_TRUE(t.recusa.isEmpty()) << t.recusa.toStdString();
        const auto r = Registros(t.texto);
        EXPECT_EQ(Registro(r, QString::fromLatin1(c.tag)), QStringList{"0"} + c.campos);
        const qsizetype h = Tags(r).indexOf("H");
        // With one item there is one H, and the ICMS record must be the fifth from it, with
        // nothing in between.
        EXPECT_EQ(Tags(r).mid(h, 5), (QStringList{"H", "I", "M", "N", QString::fromLatin1(c.tag)}));
    }
    // modBC from the item's modality, "3" by default (above).
    NotaTexto n = nota("F");
    // The fields are orig, the code and then modBC, so index 2 is the modality; "0" replaces the
    // default "3".
    n.itens = {item(1, "00", "52", "01", "01", "0")};
    EXPECT_EQ(Registro(Registros(EscreveNotaTexto(n).texto), "N02").value(2), "0");
}

TEST_F(LeiauteTexto, PisAndCofinsTablesAndTheirValueRecords)
{
    struct Caso {
        const char* situacao;
        const char* tag; // after Q or S
        int campos;      // fields of PIS: name order as the table
        bool q07;
        bool r;
    };
    // 01 and 02 write base, rate and amount; 03 writes quantity, unit value and amount; 04 and 06
    // to 09 write the code alone. 99 writes code and amount and puts base and rate in a Q07 or S07
    // of its own. A missing situation behaves as 07, which is also the one without R and R02.
    const Caso casos[] = {
        {"01", "02", 4, false, true}, {"02", "02", 4, false, true}, {"03", "03", 4, false, true},
        {"04", "04", 1, false, true}, {"06", "04", 1, false, true}, {"07", "04", 1, false, false},
        {"08", "04", 1, false, true}, {"09", "04", 1, false, true}, {"99", "05", 2, true, true},
        {nullptr, "04", 1, false, false}, // none: 07
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao ? c.situacao : "none");
        NotaTexto n = nota("F");
        const QString s = c.situacao ? QString::fromLatin1(c.situacao) : QString();
        // PIS and COFINS get the same code, so one row of the table checks both.
        n.itens = {item(1, "00", "52", s, s)};
        const TextoNota t = EscreveNotaTexto(n);
        ASSERT_TRUE(t.recusa.isEmpty()) << t.recusa.toStdString();
        const auto r = Registros(t.texto);
        const QStringList pis = Registro(r, QStringLiteral("Q") + QString::fromLatin1(c.tag));
        const QStringList cofins = Registro(r, QStringLiteral("S") + QString::fromLatin1(c.tag));
        // Asserted before the fields are read, because first() and last() need a list that is not
        // empty.
        ASSERT_EQ(pis.size(), c.campos);
        ASSERT_EQ(cofins.size(), c.campos);
        EXPECT_EQ(pis.first(), c.situacao ? QString::fromLatin1(c.situacao) : QStringLiteral("07"));
        if (c.campos == 4 && QByteArrayView(c.situacao) == "03") {
            // The amount is copied, not calculated: 10.0000 times 0.1000 would be 1.00, and the
            // record still has the column's 8.25.
            EXPECT_EQ(pis, (QStringList{"03", "10.0000", "0.1000", "8.25"}));
            EXPECT_EQ(cofins, (QStringList{"03", "10.0000", "0.2000", "38.00"}));
        } else if (c.campos == 4) {
            EXPECT_EQ(pis.mid(1), (QStringList{"500.00", "1.65", "8.25"}));
            EXPECT_EQ(cofins.mid(1), (QStringList{"500.00", "7.60", "38.00"}));
        } else if (c.campos == 2) {
            EXPECT_EQ(pis.last(), "8.25");
            EXPECT_EQ(cofins.last(), "38.00");
        }
        EXPECT_EQ(Tags(r).contains("Q07"), c.q07);
        EXPECT_EQ(Tags(r).contains("S07"), c.q07);
        if (c.q07) {
            // Base and rate, the two values the short 99 record leaves out.
            EXPECT_EQ(Registro(r, "S07"), (QStringList{"500.00", "7.60"}));
        }
        EXPECT_EQ(Tags(r).contains("R"), c.r);
        EXPECT_EQ(Tags(r).contains("R02"), c.r);
        if (c.r) {
            EXPECT_EQ(Registro(r, "R02"), (QStringList{"500.00", "1.65"}));
        }
        // The order: Q, its tag record, [Q07], [R, R02], S, its tag record, [S07].
        const qsizetype q = Tags(r).indexOf("Q");
        EXPECT_EQ(Tags(r).value(q + 1), QStringLiteral("Q") + QString::fromLatin1(c.tag));
        EXPECT_EQ(Tags(r).value(Tags(r).indexOf("S") + 1), QStringLiteral("S") + QString::fromLatin1(c.tag));
    }
}

TEST_F(LeiauteTexto, IpiRecordsOnlyWhenTheInstallationRecoversIpi)
{
    struct Caso {
        int recupera;
        const char* ipi;
        QStringList tags;
        QStringList registroTag;
    };
    // The last two digits decide here too: "050" is written as "50" in O07. 50 and 99 carry the
    // amount in O07 and then base and rate in O10; 02 writes only its code in O08, and a missing
    // situation is taken as 52. With the setting at 0 there is no IPI record, even for 50.
    const Caso casos[] = {
        {1, "02", {"O", "O08"}, {"02"}},
        {1, "050", {"O", "O07", "O10"}, {"50", "7.50"}},
        {1, "99", {"O", "O07", "O10"}, {"99", "7.50"}},
        {1, nullptr, {"O", "O08"}, {"52"}},
        {0, "50", {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ipi ? c.ipi : "none");
        // Must run before item(): EscreveNotaTexto() receives no connection, so the setting can
        // reach it only through the columns that query returns. The rollback in TearDown restores
        // the value.
        banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET recupera_ipi = :r"), {{"r", c.recupera}});
        NotaTexto n = nota("F");
        n.itens = {item(1, "00", c.ipi ? QString::fromLatin1(c.ipi) : QString(), "01", "01")};
        const auto r = Registros(EscreveNotaTexto(n).texto);
        // Gathers the tags that begin with "O" in the order written, so an extra or misplaced IPI
        // record fails the comparison.
        QStringList o;
        for (const QString& t : Tags(r))
            if (t.startsWith(u'O')) o << t;
        EXPECT_EQ(o, c.tags);
        // Registro() reports a failure for a tag that is absent, so the case without records ends
        // here.
        if (c.tags.isEmpty()) continue;
        EXPECT_EQ(Registro(r, "O"), (QStringList{" ", " ", " ", " ", "999"}));
        // The second tag is the one that depends on the situation, O07 or O08; a third tag means
        // O10 was written as well.
        EXPECT_EQ(Registro(r, c.tags[1]), c.registroTag);
        if (c.tags.size() == 3) {
            EXPECT_EQ(Registro(r, "O10"), (QStringList{"500.00", "1.50"}));
        }
    }
}

TEST_F(LeiauteTexto, SituationOutsideTheTablesRefusesTheNoteNamingItemAndSituation)
{
    struct Caso {
        const char *icms, *pis, *cofins, *texto;
    };
    // In each case one tax has a code outside its table and the other two are valid, so the
    // message must name the right tax.
    const Caso casos[] = {
        {"02", "01", "01", "Nota 15, item 2: situação tributária de ICMS \"02\""},
        {"00", "05", "01", "Nota 15, item 2: situação tributária de PIS \"05\""},
        {"00", "01", "49", "Nota 15, item 2: situação tributária de COFINS \"49\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        NotaTexto n = nota("F");
        // The first item is valid, so an empty text shows that one bad item refuses the whole note
        // and that no partial records are returned.
        n.itens = {item(1, "00", "52", "01", "01"), item(2, c.icms, "52", c.pis, c.cofins)};
        const TextoNota t = EscreveNotaTexto(n);
        EXPECT_TRUE(t.texto.isEmpty());
        // Only the beginning is fixed: note number, item number, tax and code. The rest of the
        // message may change without breaking the test.
        EXPECT_TRUE(t.recusa.startsWith(QString::fromUtf8(c.texto))) << t.recusa.toStdString();
    }
}

TEST_F(LeiauteTexto, ReferencedNotesWriteB13OrB14AndExtendTheObservation)
{
    // A referenced note by its key, made of its parts (company 1's note 902, series 1).
    const Linha chave{{"refnfe", test::ChaveAcesso(QStringLiteral("50"), QStringLiteral("2603"), QStringLiteral("12345678000190"),
                                                   QStringLiteral("55"), QStringLiteral("1"), QStringLiteral("902"),
                                                   QStringLiteral("1"), QStringLiteral("902"))},
                      {"tipo", "D"}, {"observacao", " NF 902"}};
    // The blank refnfe is what sends this one to B14, written from its separate parts, while a
    // filled key goes to B13.
    const Linha papel{{"refnfe", " "}, {"cuf", "50"}, {"aamm", "2603"}, {"cnpj", "12345678000190"}, {"mod", "01"},
                      {"serie", "1"}, {"nnf", "77"}, {"tipo", "D"}, {"observacao", " NF 77"}};
    struct Caso {
        const char* tipo;
        QString observacao;
    };
    // The rows bring their own leading space, so " NF 902" and " NF 77" follow the heading
    // directly. The starting text is "Obs. " in all four: DE ends without the final space, while F
    // keeps it because nothing there touches the observation.
    const Caso casos[] = {
        {"DS", "Obs. Entrada devolucao referente a: NF 902 NF 77"},
        {"A", "Obs. Saida devolucao referente a: NF 902 NF 77"},
        {"DE", "Obs."}, // no heading for TIPO "D" outside the manual notes; no observations added
        {"F", "Obs. "},  // other kinds read no referenced notes
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        NotaTexto n = nota(QString::fromLatin1(c.tipo));
        // Emptied so that the second field of Z holds the observation alone.
        n.cabecalho.insert("infcpl", "");
        n.observacao = QStringLiteral("Obs. ");
        n.referenciadas = {chave, papel};
        const auto r = Registros(EscreveNotaTexto(n).texto);
        const bool le = QByteArrayView(c.tipo) != "F";
        EXPECT_EQ(Tags(r).count("B13"), le ? 1 : 0);
        EXPECT_EQ(Tags(r).count("B14"), le ? 1 : 0);
        if (le) {
            // The references come right after B and before the emitter's record, in the order of
            // the list.
            EXPECT_EQ(Tags(r).mid(1, 3), (QStringList{"B", "B13", "B14"}));
            EXPECT_EQ(Registro(r, "B14"), (QStringList{"50", "2603", "12345678000190", "01", "1", "77"}));
        }
        EXPECT_EQ(Registro(r, "Z").value(1), c.observacao);
    }

    // A complement: its heading whatever the kind. 5,000 characters are cut to 4,344 with the heading.
    NotaTexto n = nota("DE");
    // Same key as before with only the type changed to "C", so a different result comes from the
    // type.
    Linha complemento = chave;
    complemento.insert("tipo", "C");
    n.referenciadas = {complemento};
    n.cabecalho.insert("infcpl", "");
    // The observation already fills the limit, so the heading would take it over; the size stays
    // at the limit and the overflow is cut from the end.
    n.observacao = QString(5000, u'x').left(kTamanhoObservacao);
    const QString z = Registro(Registros(EscreveNotaTexto(n).texto), "Z").value(1);
    EXPECT_EQ(z.size(), kTamanhoObservacao);
    n.observacao = QStringLiteral("Obs.");
    // A short text lets the heading be seen. The row's own " NF 902" is not added, as with DE
    // above.
    EXPECT_EQ(Registro(Registros(EscreveNotaTexto(n).texto), "Z").value(1), "Obs. Nota Complementar referente a:");
}

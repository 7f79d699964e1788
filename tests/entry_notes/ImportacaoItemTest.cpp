// The entry item's import check as one ordered table, and the import tab's NF-e codes read
// against the published NF-e layout.
#include "entry_notes/items/ImportacaoItem.h"

#include "support/LeiauteXsd.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {
namespace {

// A whole import item: every field of the check given.
QVariantMap ItemImportacaoCompleto()
{
    // Customs expenses and IOF are 0 on purpose: for these two a given zero is a value. This item
    // has to pass by itself, since the tests below change it one field at a time and blame the
    // refusal on that change.
    return {{u"TIPO_DI"_s, u"0"_s},
            {u"NUMERO_DI"_s, u"2412345678"_s},
            {u"DATA_REGISTRO_DI"_s, QDate(2026, 3, 2)},
            {u"ID_ENTIDADE_EXPORTADOR"_s, 9101},
            {u"UF_DESEMBARACO"_s, u"SP"_s},
            {u"LOCAL_DESEMBARACO"_s, u"Santos"_s},
            {u"DATA_DESEMBARACO"_s, QDate(2026, 3, 4)},
            {u"BASE_CALCULO_IMPORTACAO"_s, 15230.45},
            {u"DESPESAS_ADUANEIRAS"_s, 0},
            {u"IOF"_s, 0}};
}

// Each row replaces one field of a whole item, so the refusal can only come from that field. The
// rows stand apart; the order between several missing fields is the next test's matter.
TEST(DadosImportacaoItem, EachMissingFieldRefusesWithItsMessagePageAndControl)
{
    // Missing takes several forms here: a null value, an empty text (UF_DESEMBARACO) and a text of
    // blanks only (NUMERO_DI). The tax base has two rows, 0 and null, which must give the same
    // message and control.
    const struct {
        const char* coluna;
        QVariant valor;
        const char* mensagem;
        const char* pagina;
        const char* controle;
    } casos[] = {
        {"TIPO_DI", QVariant(), "Para nota de importação é necessário informar o Tipo DI!", "TabSheet3", "cxDBRadioGroup2"},
        {"NUMERO_DI", u"  "_s, "Para nota de importação é necessário informar o Número DI!", "TabSheet3", "DBEdit62"},
        {"DATA_REGISTRO_DI", QVariant(), "Para nota de importação é necessário informar a Data Registro DI!", "TabSheet3",
         "cxDBDateEdit1"},
        {"ID_ENTIDADE_EXPORTADOR", QVariant(), "Código do exportador incorreto ou não informado!", "TabSheet3",
         "DBEdtExportador"},
        {"UF_DESEMBARACO", u""_s, "Para nota de importação é necessário informar a UF Desembaraço!", "TabSheet3",
         "DBEdit66"},
        {"LOCAL_DESEMBARACO", QVariant(), "Para nota de importação é necessário informar o Local Desembaraço!",
         "TabSheet3", "DBEdit67"},
        {"DATA_DESEMBARACO", QVariant(), "Para nota de importação é necessário informar a Data Desembaraco!", "TabSheet3",
         "cxDBDateEdit2"},
        {"BASE_CALCULO_IMPORTACAO", 0,
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!", "TabSheet11",
         "DBEdit26"},
        {"BASE_CALCULO_IMPORTACAO", QVariant(),
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!", "TabSheet11",
         "DBEdit26"},
        {"DESPESAS_ADUANEIRAS", QVariant(), "Para nota de importação é necessário informar o valor de despesas aduaneiras!",
         "TabSheet11", "DBEdit36"},
        {"IOF", QVariant(), "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!",
         "TabSheet11", "DBEdit64"},
    };
    EXPECT_FALSE(validaDadosImportacao(ItemImportacaoCompleto())) << "a whole import item passes";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        QVariantMap item = ItemImportacaoCompleto();
        // insert() overwrites the value but keeps the key, so a null here means present without a
        // value; the next test takes the keys out altogether.
        item.insert(QString::fromLatin1(c.coluna), c.valor);
        const auto r = validaDadosImportacao(item);
        // The lines below dereference r, so an accepted item has to end the test here; the
        // remaining rows then do not run.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r->aba, QString::fromLatin1(c.pagina));
        EXPECT_EQ(r->campo, QString::fromLatin1(c.controle));
        EXPECT_EQ(r->tipo, QMessageBox::Warning);
    }
}

TEST(DadosImportacaoItem, TheFirstMissingFieldWinsAndAZeroTaxBaseRefusesWhateverFollows)
{
    // Only the zero base: refused on it, though every later field is filled.
    QVariantMap item = ItemImportacaoCompleto();
    // Zero given as text with a decimal comma must count as zero, just like the number 0 of the
    // table above.
    item.insert(u"BASE_CALCULO_IMPORTACAO"_s, u"0,00"_s);
    ASSERT_TRUE(validaDadosImportacao(item));
    EXPECT_EQ(validaDadosImportacao(item)->campo, u"DBEdit26"_s);

    // Several missing: the table's order decides.
    item = ItemImportacaoCompleto();
    // By key, a QVariantMap sorts these as IOF, LOCAL_DESEMBARACO, NUMERO_DI. The expected
    // DBEdit62 belongs to NUMERO_DI, so the answer follows the check's own order and neither the
    // map's nor that of the removals.
    item.remove(u"IOF"_s);
    item.remove(u"LOCAL_DESEMBARACO"_s);
    item.remove(u"NUMERO_DI"_s);
    EXPECT_EQ(validaDadosImportacao(item)->campo, u"DBEdit62"_s);

    // Zero customs expenses and IOF are values (only the tax base refuses 0).
    item = ItemImportacaoCompleto();
    EXPECT_FALSE(validaDadosImportacao(item));

    // The table holds ten fields, each once.
    QStringList colunas;
    // Ten distinct columns, against eleven rows in the first test, where the tax base stands
    // twice.
    for (const CampoImportacao& c : CamposImportacao()) colunas << QString::fromLatin1(c.coluna);
    colunas.removeDuplicates();
    EXPECT_EQ(colunas.size(), 10);
}

// Every code of a map is one the layout's enumeration accepts, and the layout accepts no code the
// map lacks (the codes are numbers: 0 to 99 read every one the enumerations could hold).
template <std::size_t N> void ConfereComLeiaute(const std::array<CodigoNfe, N>& mapa, const QString& tag)
{
    // Being static in a template, the schema is loaded once for each array size N, not once per
    // call. It does not depend on the tag, so calls with the same N can share it.
    static const test::LeiauteXsd nfe = test::LeiauteXsd::Carrega(u"nfe-PL_009_V4/leiauteNFe_v4.00.xsd"_s);
    ASSERT_TRUE(nfe.declara(tag));
    QSet<int> codigos;
    for (std::size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(mapa[i].rotulo);
        EXPECT_EQ(mapa[i].indice, int(i)) << "the radio items in order";
        // An empty answer from recusa means that the schema takes the code.
        EXPECT_EQ(nfe.recusa(tag, QString::number(mapa[i].codigo)), QString());
        // The two lookups must undo each other: position to code here, code back to position on
        // the next check.
        EXPECT_EQ(CodigoDoIndice(mapa, mapa[i].indice), mapa[i].codigo);
        EXPECT_EQ(IndiceDoCodigo(mapa, mapa[i].codigo), mapa[i].indice);
        codigos.insert(mapa[i].codigo);
    }
    EXPECT_EQ(codigos.size(), int(N)) << "each code once";
    // The opposite direction: a code the map lacks must get a non-empty refusal. For tpIntermedio,
    // 4 has no position in the map, so the schema has to refuse 4.
    for (int c = 0; c < 100; ++c)
        if (!codigos.contains(c)) {
            EXPECT_FALSE(nfe.recusa(tag, QString::number(c)).isEmpty()) << tag.toStdString() << " accepts " << c;
        }
}

TEST(CodigosImportacaoNfe, TransportWayAndIntermediationAreTheLayoutsEnumerations)
{
    ConfereComLeiaute(ViasTransporte(), u"tpViaTransp"_s);
    ConfereComLeiaute(TiposIntermediador(), u"tpIntermedio"_s);
    EXPECT_STREQ(ViasTransporte()[0].rotulo, "Marítima");
    EXPECT_STREQ(ViasTransporte()[4].rotulo, "Postar");
    // Outside the map the lookups do not fail: a position of -1 gives code 0, and an unmapped code
    // gives position -1.
    EXPECT_EQ(CodigoDoIndice(ViasTransporte(), -1), 0);
    EXPECT_EQ(IndiceDoCodigo(TiposIntermediador(), 4), -1);
}

TEST(CodigosImportacaoNfe, IntermediaryAndRenewalValueFollowTheChoice)
{
    EXPECT_FALSE(MostraIntermediador(-1));
    EXPECT_FALSE(MostraIntermediador(0));
    EXPECT_TRUE(MostraIntermediador(1));
    EXPECT_TRUE(MostraIntermediador(2));
    // Position 0 is "Marítima" in ViasTransporte(), the one choice tested here that shows the
    // renewal value; -1, no position at all, hides it.
    EXPECT_TRUE(MostraRenovacaoMarinhaMercante(0));
    for (int i : {-1, 1, 4, 12}) {
        EXPECT_FALSE(MostraRenovacaoMarinhaMercante(i)) << i;
    }
}

} // namespace
} // namespace tulva::entry_notes::items

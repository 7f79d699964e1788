// Tests of the client dataset and its provider.
#include "DatasetFixture.h"

#include "platform/Abort.h"
#include "platform/MemDataset.h"

using namespace tulva::platform;
using tulva::test::DatasetTest;

namespace {

class ClientDatasetTest : public DatasetTest {
protected:
    // The list chain of the collection library: Main_QRY -> Main_DSP -> Main_CDS -> Main_DTS.
    struct Chain {
        Query qry;
        DatasetProvider dsp;
        ClientDataset cds;
        DataSource dts;
    };

    std::unique_ptr<Chain> chain()
    {
        auto c = std::make_unique<Chain>();
        c->qry.setObjectName("Main_QRY");
        c->qry.setDatabase(db.get());
        c->qry.setSql("SELECT t.*, upper(t.numero_titulo) AS numero_maiusculo FROM public.titulo t ORDER BY 1");
        c->dsp.setObjectName("Main_DSP");
        c->dsp.setDataset(&c->qry);
        c->dsp.updateTableName = "public.titulo";
        c->dsp.updateMode = UpdateMode::WhereKeyOnly;
        c->cds.setObjectName("Main_CDS");
        c->cds.setProvider(&c->dsp);
        c->dts.setObjectName("Main_DTS");
        c->dts.setDataset(&c->cds);
        return c;
    }

    // What the 7-generation base form's SetFlagKey and SetFlagField do.
    static void setFlagKey(Dataset& d, const QString& key)
    {
        for (const auto& f : d.fields()) f->providerFlags.where = false;
        Field& k = d.field(key);
        k.providerFlags = {true, true, true};
    }
    static void setFlagField(Dataset& d, const QStringList& names, ProviderFlags flags)
    {
        for (const QString& n : names) {
            Field& f = d.field(n);
            f.providerFlags = flags;
            f.required = false;
        }
    }
};

TEST_F(ClientDatasetTest, ProviderFlagsDecideWhatIsWrittenAndHowTheRowIsFound)
{
    seed();
    auto c = chain();
    c->cds.open();
    EXPECT_FALSE(c->qry.active()); // the provider closes the query it opened
    EXPECT_EQ(c->cds.recordCount(), 3);
    setFlagKey(c->cds, "sequencial_titulo");
    setFlagField(c->cds, {"numero_maiusculo"}, ProviderFlags::none());

    c->cds.edit();
    c->cds["valor_titulo"].setAsString("123,45");
    c->cds["numero_maiusculo"].setAsString("NÃO É COLUNA"); // never written: no update flag
    c->cds.post();
    c->cds.append();
    c->cds["sequencial_titulo"].setAsInteger(8);
    c->cds["numero_titulo"].setAsString("H-008");
    c->cds.post();
    c->cds.setRecNo(3);
    c->cds.remove();
    EXPECT_EQ(c->cds.changeCount(), 3);
    // Someone changes a column the row is not located by: key-only location still finds it.
    db->connection().execute("UPDATE public.titulo SET observacao = 'outro' WHERE sequencial_titulo = 1");

    EXPECT_EQ(c->cds.applyUpdates(0), 0);
    EXPECT_FALSE(c->cds.updatesPending());
    EXPECT_EQ(scalar("SELECT valor_titulo::text FROM public.titulo WHERE sequencial_titulo = 1").toString(), "123.45");
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_titulo::text, ',' ORDER BY sequencial_titulo) FROM public.titulo").toString(), "1,2,8");
}

TEST_F(ClientDatasetTest, WhereAllFindsNoRowChangedByAnother)
{
    seed();
    auto c = chain();
    c->dsp.updateMode = UpdateMode::WhereAll;
    c->cds.open();
    setFlagField(c->cds, {"numero_maiusculo"}, ProviderFlags::none());
    c->cds.edit();
    c->cds["numero_titulo"].setAsString("meu");
    c->cds.post();
    db->connection().execute("UPDATE public.titulo SET valor_titulo = 1 WHERE sequencial_titulo = 1");
    EXPECT_THROW(c->cds.applyUpdates(0), DatabaseError);
    EXPECT_TRUE(c->cds.updatesPending());
    EXPECT_EQ(scalar("SELECT numero_titulo FROM public.titulo WHERE sequencial_titulo = 1").toString(), "A-001");
}

TEST_F(ClientDatasetTest, RefusalsGoToTheReconcileHandler)
{
    seed();
    auto c = chain();
    c->cds.open();
    setFlagKey(c->cds, "sequencial_titulo");
    setFlagField(c->cds, {"numero_maiusculo"}, ProviderFlags::none());
    c->cds.edit();
    c->cds["numero_titulo"].setAsString("bom");
    c->cds.post();
    c->cds.append();
    c->cds["sequencial_titulo"].setAsInteger(2); // duplicate
    c->cds["numero_titulo"].setAsString("ruim");
    c->cds.post();

    // maxErrors 0: one refusal rolls back everything.
    std::vector<QString> states;
    c->cds.onReconcileError = [&](ClientDataset& d, const DatabaseError& e, UpdateKind kind) {
        states.push_back(e.sqlState());
        EXPECT_EQ(kind, UpdateKind::Insert);
        EXPECT_EQ(d["numero_titulo"].asString(), "ruim"); // the handler sees the refused row
        return ReconcileAction::Skip;
    };
    EXPECT_EQ(c->cds.applyUpdates(0), 1);
    EXPECT_EQ(states, std::vector<QString>{"23505"});
    EXPECT_EQ(scalar("SELECT numero_titulo FROM public.titulo WHERE sequencial_titulo = 1").toString(), "A-001");
    EXPECT_EQ(c->cds.changeCount(), 2);

    // No limit: the good change is written and merged, the refused ones cancelled by the handler.
    c->cds.append();
    c->cds["sequencial_titulo"].setAsInteger(3); // a second refused new row
    c->cds.post();
    c->cds.onReconcileError = [](ClientDataset&, const DatabaseError&, UpdateKind) { return ReconcileAction::Cancel; };
    EXPECT_EQ(c->cds.applyUpdates(-1), 2);
    EXPECT_EQ(scalar("SELECT numero_titulo FROM public.titulo WHERE sequencial_titulo = 1").toString(), "bom");
    EXPECT_FALSE(c->cds.updatesPending());
    EXPECT_EQ(c->cds.recordCount(), 3);

    c->cds.onReconcileError = [](ClientDataset&, const DatabaseError&, UpdateKind) { return ReconcileAction::Abort; };
    c->cds.append();
    c->cds["sequencial_titulo"].setAsInteger(3);
    c->cds.post();
    EXPECT_THROW(c->cds.applyUpdates(0), Abort);
}

TEST_F(ClientDatasetTest, ProviderRefusesToWriteWithoutAWayToFindTheRow)
{
    seed();
    auto c = chain();
    c->cds.open();
    for (const auto& f : c->cds.fields()) f->providerFlags.where = false; // no key, nothing to compare
    c->cds.remove();
    EXPECT_THROW(c->cds.applyUpdates(0), Error);
    EXPECT_EQ(scalar("SELECT count(*) FROM public.titulo").toInt(), 3);

    c->dsp.updateTableName = "public.titulo; DROP TABLE public.titulo";
    EXPECT_THROW(c->cds.applyUpdates(0), Error);
}

TEST_F(ClientDatasetTest, ParametersReachTheProvidersQueryAndRefreshReadsAgain)
{
    seed();
    auto c = chain();
    c->qry.setSql("SELECT * FROM public.titulo WHERE codigo_cliente = :cliente ORDER BY 1");
    c->cds.bind("cliente", 10).open();
    EXPECT_EQ(c->cds.recordCount(), 2);
    c->cds.bind("cliente", 20);
    c->cds.refresh();
    EXPECT_EQ(c->cds.recordCount(), 1);
}

TEST_F(ClientDatasetTest, InMemoryWorkTable)
{
    MemDataset m;
    m.setObjectName("RxMemoryData");
    m.addField("ProdutoPara", FieldType::String);
    m.addField("AgruparMaterial", FieldType::String, 1);
    m.addField("DescricaoProdutoPara", FieldType::String, 10);
    m.addField("ProdutoQtde", FieldType::Float);
    m.addField("ProdutoValor", FieldType::Currency);
    m.addField("id_item", FieldType::Integer);
    m.addCalcField("Total", FieldType::Currency);
    m.onNewRecord = [](Dataset& d) { d["ProdutoQtde"].setAsFloat(0); };
    m.onCalcFields = [](Dataset& d) { d["Total"].setAsCurrency(d["ProdutoValor"].asCurrency() * 2); };
    m.open();
    const struct { const char* produto; const char* agrupar; int item; const char* valor; } rows[] = {
        {"20", "S", 1, "0.10"}, {"10", "", 2, "0.20"}, {"20", "", 3, "0.30"}, {"10", "S", 4, "1234567890.12"},
    };
    for (const auto& r : rows) {
        m.append();
        EXPECT_EQ(m["ProdutoQtde"].asFloat(), 0.0);
        m["ProdutoPara"].setAsString(r.produto);
        m["AgruparMaterial"].setAsString(r.agrupar);
        m["DescricaoProdutoPara"].setAsString("uma descrição longa");
        m["id_item"].setAsInteger(r.item);
        m["ProdutoValor"].setAsString(r.valor);
        m.post();
    }
    EXPECT_EQ(m["DescricaoProdutoPara"].asString(), "uma descri"); // cut to its 10 characters
    m.append(); // only the defaults of onNewRecord: moving away cancels it
    m.first();
    EXPECT_EQ(m.recordCount(), 4);
    EXPECT_FALSE(m.updatesPending());
    m.setIndexFieldNames("ProdutoPara;AgruparMaterial");
    QList<int> order;
    Currency sum;
    for (m.first(); !m.eof(); m.next()) {
        order << m["id_item"].asInteger();
        sum += m["ProdutoValor"].asCurrency();
    }
    EXPECT_EQ(order, (QList<int>{2, 4, 3, 1}));
    EXPECT_EQ(sum.toString(), "1234567890.72"); // exact
    EXPECT_EQ(m["Total"].asString(), "0,2");
    m.setFilter("ProdutoPara = '20'");
    m.setFiltered(true);
    EXPECT_EQ(m.recordCount(), 2);
    EXPECT_TRUE(m.locate("AgruparMaterial", "s", {true, false}));
    EXPECT_EQ(m["id_item"].asInteger(), 1);
    m.emptyTable();
    EXPECT_TRUE(m.isEmpty());
    m.close();
    m.open();
    EXPECT_EQ(m.fieldCount(), 7);
}

TEST(FieldText, ValuesAsTheLibraryWritesThem)
{
    registerCurrencyType();
    struct Case { QVariant value; QString text; };
    const std::vector<Case> cases = {
        {QVariant(), ""},
        {1234.5, "1234,5"},
        {0.1 + 0.2, "0,3"},
        {1e20, "100000000000000000000"},
        {QVariant::fromValue(*Currency::parse("-0.05")), "-0,05"},
        {qlonglong(9007199254740993LL), "9007199254740993"},
        {QDate(2024, 2, 29), "29/02/2024"},
        {QDateTime(QDate(2024, 2, 29), QTime(0, 0)), "29/02/2024"},
        {QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)), "29/02/2024 13:05:09"},
        {true, "True"},
    };
    for (const Case& c : cases) EXPECT_EQ(textOf(c.value), c.text) << c.text.toStdString();

    struct Mask { QString mask; double value; QString text; };
    const std::vector<Mask> masks = {
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", -0.001, "0,00"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {",0.000", 12.3456, "12,346"},
        {"0", 12.5, "13"},
        {"###,###,###,##0.00", 0, "0,00"},
        {"#00000", 221, "00221"},
        {"#00000", 1234567, "1234567"},
        {"00.0", 5.5, "05,5"},
        {"#,###,###,##0.0000 UN", 1234.5, "1.234,5000 UN"},
        {"#,##0 kg", 6, "6 kg"},
    };
    for (const Mask& m : masks) EXPECT_EQ(formatNumber(m.mask, m.value), m.text) << m.mask.toStdString();
}

TEST(GridAccess, AnyRowWithoutMovingTheCursor)
{
    MemDataset m;
    m.addField("codigo", FieldType::Integer);
    m.addField("data", FieldType::Date).displayFormat = "dd/mm/yyyy";
    m.open();
    for (int i = 1; i <= 3; ++i) {
        m.append();
        m["codigo"].setAsInteger(i * 10);
        m["data"].setAsDate(QDate(2026, i, 1));
        m.post();
    }
    m.first();
    m.edit();
    m["codigo"].setAsInteger(11);
    EXPECT_EQ(m.valueAt(0, m["codigo"]).toInt(), 11); // the edit buffer of the current row
    EXPECT_EQ(m.valueAt(2, m["codigo"]).toInt(), 30);
    EXPECT_EQ(m["data"].displayText(m.valueAt(1, m["data"])), "01/02/2026");
    EXPECT_FALSE(m.valueAt(3, m["codigo"]).isValid());
    EXPECT_EQ(m.currentIndex(), 0);
    EXPECT_EQ(m.state(), DatasetState::Edit);
}

} // namespace

// A bank's barcode types and field layouts on the seed "pagar": one default a bank (the check and
// the index beneath it), deletion and copy each in one unit, the next order, the field-name check
// and the modality window's type edits as one table.
#include "payables/banks/RegrasTipoCodBar.h"

#include "boleto/RegrasBanco.h"

#include "frame/FrameTestSupport.h"
#include "platform/DatabaseError.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "PagarSemeado.h"

#include <gtest/gtest.h>

#include <set>

using namespace tulva;
using namespace tulva::payables::banks;

namespace {

class TiposCodBar : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        test::SemeiaPagar();
    }

protected:
    void SetUp() override { banco().execute("BEGIN"); }
    void TearDown() override { banco().execute("ROLLBACK"); }
    platform::Connection& banco() { return biblioteca.banco(); }
    int conta(const char* sql, const platform::Params& p = {}) { return banco().scalar(QString::fromUtf8(sql), p).toInt(); }
    test::BibliotecaConectada biblioteca;
};

TEST_F(TiposCodBar, OneDefaultABankRefusedByTheCheckAndFromASecondSessionByTheIndex)
{
    EXPECT_TRUE(ExisteCodBarPadrao(banco(), 1, 1502));   // 1501 is bank 1's default
    EXPECT_FALSE(ExisteCodBarPadrao(banco(), 1, 1501));  // the default itself again
    EXPECT_FALSE(ExisteCodBarPadrao(banco(), 77, QVariant())); // a bank with none
    // Another session saving a second default at once: the index refuses it.
    auto outra = test::SessaoPreparada(1);
    try {
        outra->execute("UPDATE tulva_fin.tipo_codbar SET codigo_barra_padrao = 1 WHERE id_tipo_codbar = 1502");
        FAIL() << "a second default was stored";
    } catch (const platform::DatabaseError& e) {
        EXPECT_TRUE(RecusaPadraoDuplicado(e)) << e.what();
    }
    EXPECT_FALSE(RecusaPadraoDuplicado(platform::DatabaseError("23505", "other_key")));
}

// A bank's default type by the bank's number, 0 for a bank without one, no bank, or typed text that
// is not a number (bound, so it never reaches the statement as SQL).
TEST_F(TiposCodBar, TheDefaultTypeOfABank)
{
    EXPECT_EQ(BuscaTipoCodBarPadrao(banco(), 1), 1501);
    EXPECT_EQ(BuscaTipoCodBarPadrao(banco(), QStringLiteral("237")), 1537);
    EXPECT_EQ(BuscaTipoCodBarPadrao(banco(), 77), 0);
    EXPECT_EQ(BuscaTipoCodBarPadrao(banco(), QVariant()), 0);
    banco().execute("UPDATE tulva_fin.tipo_codbar SET codigo_barra_padrao = 0 WHERE codigo_banco = 341");
    EXPECT_EQ(BuscaTipoCodBarPadrao(banco(), 341), 0);
    banco().execute("SAVEPOINT texto");
    EXPECT_THROW(BuscaTipoCodBarPadrao(banco(), QStringLiteral("1 OR 1=1")), std::exception);
    banco().execute("ROLLBACK TO SAVEPOINT texto");
}

// Every bank with boleto rules is registered with exactly one default type holding the six barcode
// fields in their positions (covering the 44 digits end to end) and the 47-digit line.
TEST_F(TiposCodBar, EveryBankWithBoletoRulesHasADefaultTypeWithItsFields)
{
    const QStringList bancos = boleto::BancosRegistrados();
    ASSERT_EQ(bancos.size(), 28);
    const auto r = banco().exec(R"(
SELECT b.codigo_banco, count(DISTINCT t.id_tipo_codbar),
       count(c.*) FILTER (WHERE c.tipo = 0), sum(c.tamanho) FILTER (WHERE c.tipo = 0),
       min(c.posicao) FILTER (WHERE c.tipo = 0), max(c.posicao + c.tamanho - 1) FILTER (WHERE c.tipo = 0),
       count(c.*) FILTER (WHERE c.tipo = 1 AND c.nome_campo = 'LINHA_DIGITAVEL_BOLETO' AND c.tamanho = 47)
  FROM unnest(CAST(:bancos AS integer[])) AS b (codigo_banco)
  LEFT JOIN tulva_fin.tipo_codbar t ON t.codigo_banco = b.codigo_banco AND t.codigo_barra_padrao = 1
  LEFT JOIN tulva_fin.config_boleto c ON c.id_tipo_codbar = t.id_tipo_codbar
 GROUP BY b.codigo_banco ORDER BY b.codigo_banco)",
                                {{"bancos", QStringLiteral("{%1}").arg(bancos.join(u','))}});
    ASSERT_EQ(r.rowCount(), 28);
    for (int i = 0; i < r.rowCount(); ++i) {
        const QString b = r.value(i, 0).toString();
        EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.banco WHERE codigo_banco = :b", {{"b", r.value(i, 0)}}), 1) << b.toStdString();
        EXPECT_EQ(r.value(i, 1).toInt(), 1) << b.toStdString();
        EXPECT_EQ(r.value(i, 2).toInt(), 6) << b.toStdString();
        EXPECT_EQ(r.value(i, 3).toInt(), 44) << b.toStdString();
        EXPECT_EQ(r.value(i, 4).toInt(), 1) << b.toStdString();
        EXPECT_EQ(r.value(i, 5).toInt(), 44) << b.toStdString();
        EXPECT_EQ(r.value(i, 6).toInt(), 1) << b.toStdString();
    }
}

TEST_F(TiposCodBar, DeletionTakesTheTypeAndItsFieldsTogether)
{
    EXPECT_EQ(CamposDoTipo(banco(), 1502), 6);
    ExcluiTipoCodBar(banco(), 1502);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.tipo_codbar WHERE id_tipo_codbar = 1502"), 0);
    EXPECT_EQ(CamposDoTipo(banco(), 1502), 0);
    // A refused deletion keeps both: another session holds the type, the wait runs out after
    // the fields were deleted, and the fields are back.
    auto outra = test::SessaoPreparada(1);
    outra->execute("BEGIN");
    outra->execute("SELECT 1 FROM tulva_fin.tipo_codbar WHERE id_tipo_codbar = 1533 FOR UPDATE");
    banco().execute("SET LOCAL lock_timeout = '200ms'");
    EXPECT_THROW(ExcluiTipoCodBar(banco(), 1533), platform::DatabaseError);
    outra->execute("ROLLBACK");
    EXPECT_EQ(CamposDoTipo(banco(), 1533), 7);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.tipo_codbar WHERE id_tipo_codbar = 1533"), 1);
}

TEST_F(TiposCodBar, ACopyTakesNewKeysTheDestinationsCodeAndLeavesTheOriginUntouched)
{
    const char* const origem = "SELECT count(*) FROM tulva_fin.config_boleto WHERE id_tipo_codbar = 1501 AND codigo_banco IS NULL";
    for (const int destino : {33, 1}) {
        const QVariant novo = CopiaTipoCodBar(banco(), 1501, destino);
        ASSERT_FALSE(novo.isNull());
        EXPECT_NE(novo.toInt(), 1501);
        const auto t = banco().exec("SELECT codigo_banco, descricao, codigo_barra_padrao FROM tulva_fin.tipo_codbar "
                                    "WHERE id_tipo_codbar = :t", {{"t", novo}});
        EXPECT_EQ(t.value(0, 0).toInt(), destino);
        EXPECT_EQ(t.value(0, 1).toString(), "PADRAO FEBRABAN");
        EXPECT_EQ(t.value(0, 2).toInt(), 0) << "the copy is never the destination's default";
        // The same fields, each with a new key, the new type and the destination bank.
        EXPECT_EQ(conta(R"(
SELECT count(*) FROM tulva_fin.config_boleto n JOIN tulva_fin.config_boleto o
    ON o.id_tipo_codbar = 1501 AND o.ordem = n.ordem AND o.tipo = n.tipo AND o.nome_campo = n.nome_campo
   AND o.posicao = n.posicao AND o.tamanho = n.tamanho AND o.descricao = n.descricao
 WHERE n.id_tipo_codbar = :t AND n.codigo_banco = :b AND n.sequencial_config_boleto <> o.sequencial_config_boleto)",
                        {{"t", novo}, {"b", destino}}),
                  7);
        EXPECT_EQ(conta(origem), 7);
    }
    EXPECT_TRUE(CopiaTipoCodBar(banco(), 999999, 33).isNull());
}

TEST_F(TiposCodBar, AFailingCopyIsRolledBackWhole)
{
    const int tipos = conta("SELECT count(*) FROM tulva_fin.tipo_codbar");
    const int campos = conta("SELECT count(*) FROM tulva_fin.config_boleto");
    // The type goes in, its first field takes a key already used: nothing of the copy stays.
    banco().execute("SELECT setval('tulva_fin.sq_config_boleto', 15020)");
    EXPECT_THROW(CopiaTipoCodBar(banco(), 1501, 33), platform::DatabaseError);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.tipo_codbar"), tipos);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.config_boleto"), campos);
}

TEST_F(TiposCodBar, ANewFieldFollowsTheBarcodeFieldsAndNamesAreCheckedAsTyped)
{
    EXPECT_EQ(ProximaOrdemConfig(banco(), 1502), 6); // five barcode fields; the line's row does not count
    EXPECT_EQ(ProximaOrdemConfig(banco(), 1501), 7);
    EXPECT_EQ(ProximaOrdemConfig(banco(), 999999), 1);
    const std::pair<const char*, bool> nomes[] = {{"VALOR_DOCUMENTO", true}, {"valor_documento", false},
                                                  {"CAMPO_LIVRE", true}, {"NAO_EXISTE", false},
                                                  {"VALOR_DOCUMENTO' OR '1'='1", false}, {"", false}};
    for (const auto& [nome, valido] : nomes) EXPECT_EQ(CampoDaModalidade(banco(), nome), valido) << nome;
    const auto campos = banco().exec(kSqlCamposModalidade);
    QStringList lista;
    for (int i = 0; i < campos.rowCount(); ++i) lista << campos.value(i, 0).toString();
    EXPECT_TRUE(lista.contains("ID_TIPO_CODBAR"));
    EXPECT_TRUE(lista.contains("LINHA_DIGITAVEL_BOLETO"));
    for (const QString& n : lista) EXPECT_EQ(n, n.toUpper());
}

// The thirteen type edits of the modality window over a scripted modality row: no supplier
// bank, a type of another bank, a type of the bank.
TEST_F(TiposCodBar, TheThirteenTypeEditsAreOneTableOverTheModalityRow)
{
    std::set<std::string> nomes;
    for (const MembroTipoCodBar& m : kMembrosTipoCodBar) {
        for (const char* n : {m.tipo, m.botao, m.rotulo}) EXPECT_TRUE(nomes.insert(n).second) << n;
        struct Linha {
            QVariant bancoFornecedor, tipo;
            QString advertencia, rotulo;
            bool remonta;
        } const linhas[] = {
            {QVariant(), 1501, "Informe o banco do fornecedor/pagamento para continuar!", "", false},
            {341, 1501, "", "", true},
            {1, 1502, "", "CONVENIO SEM CAMPO LIVRE", true},
        };
        for (const Linha& l : linhas) {
            const SaidaTipoCodBar s = SaiTipoCodBar(banco(), m, l.bancoFornecedor, l.tipo);
            EXPECT_EQ(s.advertencia, l.advertencia) << m.tipo;
            EXPECT_EQ(s.rotulo, l.rotulo) << m.tipo;
            EXPECT_EQ(s.remontaGrid, l.remonta) << m.tipo;
        }
    }
    // Each member's supplier-bank edit, F3 rule and whether a failed description lookup is
    // ignored, as the modality window's table gives them.
    struct Esperado {
        const char* tipo;
        const char* bancoFornecedor;
        F3TipoCodBar f3;
        bool ignora;
    } const esperados[] = {
        {"dbtTipoCodBarBB", "dbtCodBancoFornBB", F3TipoCodBar::TipoHabilitado, true},
        {"dbtTipoCodBar", "edBanco", F3TipoCodBar::BotaoHabilitado, true},
        {"dbtTipoCodBarHSBC", "DBEdit13", F3TipoCodBar::BotaoHabilitado, true},
        {"dbtTipoCodBarReal", "dbtCodBancoFornReal", F3TipoCodBar::BotaoHabilitado, true},
        {"dbtTipoCodBarUnb", "dbtCodBancoFornUnb", F3TipoCodBar::BotaoHabilitado, true},
        {"dbtTipoCodBarCtb", "dbtCodBancoFornCtb", F3TipoCodBar::BotaoHabilitado, true},
        {"dbtTipoCodBarItau", "dbtCodBancoFornItau", F3TipoCodBar::BotaoHabilitado, true},
        {"dbtTipoCodBarSantander", "dbtCodBancoFornSantander", F3TipoCodBar::BotaoHabilitado, true},
        {"dbtTipoCodBarBradesco", "dbtCodBancoFornBradesco", F3TipoCodBar::BotaoHabilitado, true},
        {"DBEdTipoCodBarSicoob", "DBEdtCodBancoFornSicoob", F3TipoCodBar::Nenhum, false},
        {"edtSofisaTipoCodBarraTT", "edtSofisaBancoFornecedorTT", F3TipoCodBar::BotaoVisivel, false},
        {"edtBanrisulTipoCodBarraTT", "edtBanrisulBancoFornecedorTT", F3TipoCodBar::BotaoVisivel, false},
        {"edtSafraTipoCodBarraTT", "edtSafraBancoFornecedorTT", F3TipoCodBar::BotaoVisivel, false},
    };
    ASSERT_EQ(std::size(esperados), kMembrosTipoCodBar.size());
    for (std::size_t i = 0; i < kMembrosTipoCodBar.size(); ++i) {
        const MembroTipoCodBar& m = kMembrosTipoCodBar[i];
        const Esperado& e = esperados[i];
        SCOPED_TRACE(m.tipo);
        EXPECT_STREQ(m.tipo, e.tipo);
        EXPECT_STREQ(m.bancoFornecedor, e.bancoFornecedor);
        EXPECT_EQ(m.f3, e.f3);
        EXPECT_EQ(m.ignoraErros, e.ignora);

        // A failing description lookup (a type that is no number): the grid is rebuilt in every
        // member; the error reaches the caller only where it is not ignored.
        banco().execute("SAVEPOINT falha");
        const SaidaTipoCodBar s = SaiTipoCodBar(banco(), m, 1, "x1");
        banco().execute("ROLLBACK TO SAVEPOINT falha");
        EXPECT_TRUE(s.remontaGrid);
        EXPECT_TRUE(s.rotulo.isEmpty());
        EXPECT_EQ(static_cast<bool>(s.erro), !e.ignora);
        if (s.erro) { EXPECT_THROW(std::rethrow_exception(s.erro), platform::DatabaseError); }

        // The lookup button: without a supplier bank only the focus moves there, no lookup.
        const PesquisaTipoCodBar sem = BotaoTipoCodBar(m, QStringLiteral("  "));
        EXPECT_FALSE(sem.pesquisa);
        EXPECT_EQ(sem.foco, QString::fromLatin1(e.bancoFornecedor));
        const PesquisaTipoCodBar com = BotaoTipoCodBar(m, 1);
        EXPECT_TRUE(com.pesquisa);
        EXPECT_EQ(com.foco, QString::fromLatin1(e.tipo));
        platform::Params ps = com.parametros;
        ps.bind("wordsearch", "%");
        const auto achados = banco().exec(com.sql, ps);
        EXPECT_EQ(achados.rowCount(), 2);
    }

    // The lookup lists the supplier bank's types only, the bank bound.
    const auto tipos = banco().exec(kSqlTiposDoBanco, {{"banco", 1}, {"wordsearch", "%"}});
    ASSERT_EQ(tipos.rowCount(), 2);
    EXPECT_EQ(tipos.value(0, 1).toInt(), 1502);
    EXPECT_EQ(tipos.value(1, 1).toInt(), 1501);
}

} // namespace

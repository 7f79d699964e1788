// The instalments of a receivable title: the number split and the copies on real rows.
#include "receivables/ParcelasTitulo.h"

#include "frame/ClausulaIn.h"
#include "platform/Database.h"

#include "DetalheRegrasSupport.h"

using namespace tulva;
using namespace tulva::receivables;
using namespace Qt::StringLiterals;
using tulva::test::DetalheRegras;

namespace {

TEST(DivideNumeroTitulo, PrefixInstalmentSuffixAndTheNextCounter)
{
    const struct {
        const char* numero;
        const char* separadorEmpresa;
        OpcoesDivisaoNumero opcoes;
        const char* prefixo;
        const char* parcela;
        const char* sufixo;
        int contador;
    } casos[] = {
        {"123-1", "-", {}, "123", "1", "", 2},
        {"123", "-", {}, "", "123", "", 124},
        {"123/2", "-", {}, "123", "2", "", 3},
        {"NF10-3-A", "-", {}, "NF10", "3", "A", 4},
        {"123-", "-", {}, "123", "1", "", 2},
        {"123- 7 ", "-", {}, "123", "7", "", 8},
        {"ABC", "-", {}, "", "ABC", "", 1},
        {"12-AB", "-", {}, "12", "AB", "", 1},
        {"7.4", ".", {}, "7", "4", "", 5},
        {"7-4", ".", {}, "7", "4", "", 5},
        {"7-4", "", {}, "7", "4", "", 5},
        {"9_5", "-", {.terceiroSeparador = u"_"_s}, "9", "5", "", 6},
        {"9_5", "-", {}, "", "9_5", "", 1},
        {"9-5a", "-", {.somenteDigitos = true}, "9", "5", "", 6},
        {"9-P5/X", "-", {.somenteDigitos = true}, "9", "5", "X", 6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        const NumeroDividido d = DivideNumeroTitulo(QString::fromUtf8(c.numero), QString::fromUtf8(c.separadorEmpresa), c.opcoes);
        EXPECT_EQ(d.prefixo, QString::fromUtf8(c.prefixo));
        EXPECT_EQ(d.parcela, QString::fromUtf8(c.parcela));
        EXPECT_EQ(d.sufixo, QString::fromUtf8(c.sufixo));
        EXPECT_EQ(d.contador, c.contador);
    }
}

TEST(ChecaQuantidadeParcelas, EmptyAndZeroAreRefusedAlike)
{
    int n = -1;
    for (const char* t : {"", " ", "0"}) {
        SCOPED_TRACE(t);
        const auto r = ChecaQuantidadeParcelas(QString::fromUtf8(t), n);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->texto, u"Digite a quantidade de parcelas !"_s);
        EXPECT_EQ(n, 0);
    }
    EXPECT_TRUE(ChecaQuantidadeParcelas(u"x"_s, n));
    EXPECT_TRUE(ChecaQuantidadeParcelas(u"-2"_s, n));
    EXPECT_FALSE(ChecaQuantidadeParcelas(u"3"_s, n));
    EXPECT_EQ(n, 3);
}

class Parcelas : public DetalheRegras {
protected:
    // A stored title of company 1 to copy: customer 10, species 61, emitted 5 January 2027.
    static void titulo(int chave, const char* numero, const QDate& vencimento = QDate(2027, 1, 10))
    {
        banco().execute(uR"(
            INSERT INTO tulva_fin.titulo_receber
                   (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente,
                    sequencial_especie_titulo, data_emissao, data_vencimento_original, data_vencimento, valor, multa,
                    codigo_banco, sequencial_conta_corrente, origem, observacao)
            VALUES (:chave, 1, 1, :numero, 10, 61, '2027-01-05', :vencimento, :vencimento, 250, 5, 1, 103, 'D', 'copiada'))"_s,
                        {{u"chave"_s, chave}, {u"numero"_s, QString::fromUtf8(numero)}, {u"vencimento"_s, vencimento}});
    }

    struct Linha {
        QString numero;
        QDate vencimentoOriginal, vencimento;
        double valor;
    };
    static Linha linha(const QVariant& chave)
    {
        const platform::Result r = banco().exec(uR"(
            SELECT numero_titulo, data_vencimento_original, data_vencimento, valor, multa, codigo_cliente,
                   sequencial_conta_corrente, observacao
              FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :chave)"_s,
                                                {{u"chave"_s, chave}});
        if (r.rowCount() != 1) return {};
        EXPECT_EQ(r.value(0, u"multa"_s).toDouble(), 5);
        EXPECT_EQ(r.value(0, u"codigo_cliente"_s).toInt(), 10);
        EXPECT_EQ(r.value(0, u"sequencial_conta_corrente"_s).toInt(), 103);
        EXPECT_EQ(r.value(0, u"observacao"_s).toString(), u"copiada"_s);
        return {r.value(0, 0).toString(), r.value(0, 1).toDate(), r.value(0, 2).toDate(), r.value(0, 3).toDouble()};
    }
    static int titulosComPrefixo(const char* prefixo)
    {
        return banco().scalar(u"SELECT count(*) FROM tulva_fin.titulo_receber WHERE numero_titulo LIKE :p"_s,
                              {{u"p"_s, QString::fromUtf8(prefixo) + u"%"_s}})
            .toInt();
    }
};

TEST_F(Parcelas, ThreeInstalmentsThirtyDaysApartFromTheTenthOfJanuary)
{
    titulo(900, "123-1");
    frame::LimpaClausulaIn(banco(), 33);
    const ResultadoParcelas r = GeraParcelas(banco(), {900, 3, false, 30});
    EXPECT_FALSE(r.recusa);
    EXPECT_TRUE(r.falha.isEmpty()) << r.falha.toStdString();
    ASSERT_EQ(r.chaves.size(), 3);
    EXPECT_EQ(r.numeros, QStringList({u"123-2"_s, u"123-3"_s, u"123-4"_s}));
    EXPECT_EQ(r.ultima, r.chaves.last().toDouble());
    const QDate vencimentos[] = {{2027, 2, 9}, {2027, 3, 11}, {2027, 4, 10}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Linha l = linha(r.chaves[i]);
        EXPECT_EQ(l.numero, r.numeros[i]);
        EXPECT_EQ(l.vencimentoOriginal, vencimentos[i]);
        EXPECT_EQ(l.vencimento, vencimentos[i]);
        EXPECT_EQ(l.valor, 250); // the value is repeated, not divided
    }
    // Each new key is handed over under key 33.
    const platform::Result clausula = banco().exec(u"SELECT numero FROM tulva.clausula_in WHERE chave = 33 ORDER BY numero"_s);
    ASSERT_EQ(clausula.rowCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clausula.value(i, 0).toDouble(), r.chaves[i].toDouble());

    // Pressing again makes the same numbers: the run stops at once and nothing new is made.
    const ResultadoParcelas denovo = GeraParcelas(banco(), {900, 3, false, 30});
    ASSERT_TRUE(denovo.recusa);
    EXPECT_EQ(denovo.recusa->tipo, platform::MessageKind::Advertencia);
    EXPECT_EQ(denovo.recusa->texto, u"Operação não permitida! Já existe um título a receber com este mesmo número, "
                                    u"cliente, data emissão, espécie e empresa!"_s);
    EXPECT_EQ(denovo.ultima, 0);
    EXPECT_TRUE(denovo.chaves.isEmpty());
    EXPECT_EQ(titulosComPrefixo("123"), 4);
}

TEST_F(Parcelas, FixedTermGivesEveryInstalmentTheFirstDueDateAndANumberWithoutSeparatorCountsOn)
{
    titulo(910, "500");
    const ResultadoParcelas r = GeraParcelas(banco(), {910, 2, true, 30});
    ASSERT_EQ(r.chaves.size(), 2);
    EXPECT_EQ(r.numeros, QStringList({u"501"_s, u"502"_s}));
    for (const QVariant& chave : r.chaves) {
        const Linha l = linha(chave);
        EXPECT_EQ(l.vencimentoOriginal, QDate(2027, 1, 10));
        EXPECT_EQ(l.vencimento, QDate(2027, 1, 10));
    }
}

TEST_F(Parcelas, ADuplicateStopKeepsWhatWasMadeAndTheLastOneMade)
{
    titulo(920, "77-1");
    titulo(921, "77-3"); // the second instalment's number already exists
    const ResultadoParcelas r = GeraParcelas(banco(), {920, 3, false, 30});
    ASSERT_TRUE(r.recusa);
    ASSERT_EQ(r.chaves.size(), 1);
    EXPECT_EQ(r.numeros, QStringList({u"77-2"_s}));
    EXPECT_EQ(r.ultima, r.chaves.first().toDouble()); // a title that exists, to reopen the list on
    EXPECT_EQ(linha(r.ultima).numero, u"77-2"_s);
    EXPECT_EQ(titulosComPrefixo("77-"), 3);
}

TEST_F(Parcelas, AFailedInsertKeepsTheEarlierInstalmentsInTheCallersTransaction)
{
    titulo(930, "88-1");
    auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(uR"(
        CREATE FUNCTION public.recusa_88_3() RETURNS trigger LANGUAGE plpgsql AS $$
        BEGIN
          IF NEW.numero_titulo = '88-3' THEN RAISE EXCEPTION 'parcela recusada pelo teste'; END IF;
          RETURN NEW;
        END $$)"_s);
    admin->execute(u"CREATE TRIGGER recusa_88_3 BEFORE INSERT ON tulva_fin.titulo_receber "
                   u"FOR EACH ROW EXECUTE FUNCTION public.recusa_88_3()"_s);

    ResultadoParcelas r;
    {
        platform::Transaction chamador(banco());
        r = GeraParcelas(banco(), {930, 3, false, 30});
        chamador.commit(); // the caller's transaction is still usable after the failed instalment
    }
    admin->execute(u"DROP TRIGGER recusa_88_3 ON tulva_fin.titulo_receber"_s);
    EXPECT_FALSE(r.recusa);
    EXPECT_TRUE(r.falha.contains(u"parcela recusada pelo teste"_s)) << r.falha.toStdString();
    EXPECT_EQ(r.ultima, 0);
    ASSERT_EQ(r.chaves.size(), 1);
    EXPECT_EQ(linha(r.chaves.first()).numero, u"88-2"_s);
    EXPECT_EQ(titulosComPrefixo("88-"), 2);
    // The failed instalment left no key under 33.
    EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva.clausula_in WHERE chave = 33 AND numero NOT IN "
                             u"(SELECT sequencial_titulo_receber FROM tulva_fin.titulo_receber)"_s)
                  .toInt(),
              0);
}

TEST_F(Parcelas, ZeroInstalmentsMakeNothingAndAreRefused)
{
    titulo(940, "99-1");
    const ResultadoParcelas r = GeraParcelas(banco(), {940, 0, false, 30});
    ASSERT_TRUE(r.recusa);
    EXPECT_EQ(r.recusa->texto, u"Digite a quantidade de parcelas !"_s);
    EXPECT_EQ(titulosComPrefixo("99-"), 1);
}

} // namespace

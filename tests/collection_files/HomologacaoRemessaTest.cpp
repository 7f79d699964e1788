#include "GeracaoSupport.h"
#include "RemessaFixture.h"
#include "collection_files/HomologacaoRemessa.h"
#include "frame/Texto.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// Remittance rows for the key: every key column has the text "<column>" except the wallet,
// which is given; the pair and title columns as given.
test::Linha LinhaChave(int conta, int especie, int titulo, const QString& carteira = QStringLiteral("17"))
{
    test::Linha l;
    for (const auto& c : cob::CamposChaveHomologacao())
        if (!c.doBanco) l[QString::fromLatin1(c.coluna)] = QString::fromLatin1(c.coluna).toLower();
    l[QStringLiteral("CODIGO_CARTEIRA")] = carteira;
    l[QStringLiteral("NOME_EMPRESA")] = QStringLiteral("Frigorífico Teste Ltda");
    l[QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")] = QString::number(conta);
    l[QStringLiteral("ID_ESPECIE_COBRANCA")] = QString::number(especie);
    l[QStringLiteral("SEQUENCIAL_TITULO_RECEBER")] = QString::number(titulo);
    l[QStringLiteral("SEQUENCIAL_REMESSA")] = QStringLiteral("900");
    return l;
}

class Homologacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoRemessa();
        banco->execute(QStringLiteral("DELETE FROM tulva_fin.homologacao_boleto WHERE sequencial_conta_corrente IN (500, 501)"));
        banco->execute(QStringLiteral("DELETE FROM tulva_fin.historico_homologacao WHERE sequencial_conta_corrente IN (500, 501)"));
        test::Linha b;
        for (const auto& c : cob::CamposChaveHomologacao())
            if (c.doBanco) b[QString::fromLatin1(c.coluna)] = QString::fromLatin1(c.coluna).toLower();
        test::PreencheRemessa(bancoConta, {b});
    }

    void par(int id, int conta, int especie, const QVariant& homologado, const QVariant& chave = {}, const QVariant& versao = {})
    {
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente,
                                                      homologado, chave_remessa_retorno, versao_chave_remessa_ret)
            VALUES (:id, :especie, :conta, :homologado, :chave, :versao))"),
            {{QStringLiteral("id"), id}, {QStringLiteral("especie"), especie}, {QStringLiteral("conta"), conta},
             {QStringLiteral("homologado"), homologado}, {QStringLiteral("chave"), chave}, {QStringLiteral("versao"), versao}});
    }

    // The key the rows give, in plain text and enciphered as it is stored.
    QString chaveClara(const test::Linha& linha)
    {
        platform::MemDataset q;
        test::PreencheRemessa(q, {linha});
        return cob::MontaChaveHomologacao(q, bancoConta);
    }
    QString chaveDe(const test::Linha& linha) { return frame::Criptografa(QStringLiteral("E"), chaveClara(linha), QString()); }

    QList<QStringList> divergencias(const cob::VerificacaoHomologacao& v)
    {
        const auto r = banco->exec(QStringLiteral(R"(
            SELECT campo_alterado, valor_antigo, valor_novo, sequencial_titulo_receber FROM tulva_fin.divergencia_homologacao_boleto
             WHERE id_verificacao = :v ORDER BY sequencial_titulo_receber, campo_alterado)"), {{QStringLiteral("v"), v.Numero()}});
        QList<QStringList> lista;
        for (int i = 0; i < r.rowCount(); ++i)
            lista.append({r.value(i, QStringLiteral("campo_alterado")).toString(), r.value(i, QStringLiteral("valor_antigo")).toString(),
                          r.value(i, QStringLiteral("valor_novo")).toString(),
                          r.value(i, QStringLiteral("sequencial_titulo_receber")).toString()});
        return lista;
    }

    std::unique_ptr<platform::Connection> banco;
    platform::MemDataset remessa;
    platform::MemDataset bancoConta;
};

TEST_F(Homologacao, KeyHasTheSeventySixValuesInOrder)
{
    test::PreencheRemessa(remessa, {LinhaChave(500, 1, 1)});
    const QStringList partes = cob::MontaChaveHomologacao(remessa, bancoConta).split(u'|');
    ASSERT_EQ(partes.size(), 76);
    EXPECT_EQ(partes[0], QStringLiteral("codigo_cedente"));
    EXPECT_EQ(partes[7], QStringLiteral("Frigorífico Teste Ltda"));
    EXPECT_EQ(partes[29], QStringLiteral("17"));
    EXPECT_EQ(partes[61], QStringLiteral("layout_arquivo_remessa")); // the first value of the bank query
    EXPECT_EQ(partes[75], QStringLiteral("extensao_retorno"));
}

TEST_F(Homologacao, PairInHomologationStoresItsKeyOncePerCheck)
{
    par(9500, 500, 1, {});      // HOMOLOGADO empty: becomes 0
    par(9501, 500, 2, QStringLiteral("0"));
    // Species 1, species 2, species 1 again: each pair stored and warned once.
    test::PreencheRemessa(remessa, {LinhaChave(500, 1, 11), LinhaChave(500, 2, 12), LinhaChave(500, 1, 13)});
    test::ScriptedUi ui;
    cob::VerificacaoHomologacao v(*banco);
    v.Valida(remessa, bancoConta);
    EXPECT_EQ(ui.texts(), QStringList(2, QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!")));
    EXPECT_FALSE(v.ExisteDivergenciaHomologacao());
    EXPECT_EQ(remessa.recNo(), 1);
    const auto r = banco->exec(QStringLiteral(R"(
        SELECT homologado, chave_remessa_retorno, versao_chave_remessa_ret, usuario_chave_remessa_ret IS NOT NULL AS usuario
          FROM tulva_fin.homologacao_boleto WHERE id_homologacao_boleto = 9500)"));
    EXPECT_EQ(r.value(0, QStringLiteral("homologado")).toString(), QStringLiteral("0"));
    EXPECT_EQ(frame::Criptografa(QStringLiteral("D"), r.value(0, QStringLiteral("chave_remessa_retorno")).toString(), QString()),
              chaveClara(LinhaChave(500, 1, 11)));
    EXPECT_EQ(r.value(0, QStringLiteral("versao_chave_remessa_ret")).toInt(), 1);
    EXPECT_TRUE(r.value(0, QStringLiteral("usuario")).toBool());
    EXPECT_EQ(banco->scalar(QStringLiteral(
                  "SELECT string_agg(sequencial_titulo_receber::text || tipo, ',' ORDER BY sequencial_titulo_receber) "
                  "FROM tulva_fin.historico_homologacao WHERE sequencial_conta_corrente = 500")).toString(),
              QStringLiteral("11R,12R"));
}

TEST_F(Homologacao, HomologatedPairsAreComparedOnEveryRow)
{
    test::Linha comBarra = LinhaChave(500, 2, 23);
    comBarra[QStringLiteral("NOME_BANCO")] = QStringLiteral("BANCO|NOVO");
    struct Caso {
        const char* nome;
        std::vector<test::Linha> linhas;
        QList<QStringList> esperado;
        QStringList mensagens;
    };
    par(9510, 500, 1, QStringLiteral("S"), chaveDe(LinhaChave(500, 1, 0)), 1);
    par(9511, 500, 2, QStringLiteral("S"), chaveDe(LinhaChave(500, 2, 0)), 1);
    par(9512, 500, 3, QStringLiteral("S"), chaveDe(LinhaChave(500, 3, 0)), 2);
    par(9513, 500, 4, QStringLiteral("S"), QVariant(), 1);
    const Caso casos[] = {
        {"unchanged", {LinhaChave(500, 1, 21), LinhaChave(500, 1, 22)}, {}, {}},
        // The second row of the same pair carries another wallet: it is examined too.
        {"wallet changed", {LinhaChave(500, 1, 21), LinhaChave(500, 1, 22, QStringLiteral("18"))},
         {{QStringLiteral("Carteira"), QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("22")}}, {}},
        // A pair without its homologation row does not end the check.
        {"missing pair first", {LinhaChave(501, 9, 20), LinhaChave(500, 1, 21, QStringLiteral("19"))},
         {{QStringLiteral("Carteira"), QStringLiteral("17"), QStringLiteral("19"), QStringLiteral("21")}}, {}},
        {"a value with a bar", {comBarra},
         {{QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"), QStringLiteral("75"), QStringLiteral("76"),
           QStringLiteral("23")}},
         {QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!")}},
        {"stored key of another version", {LinhaChave(500, 3, 24)},
         {{QStringLiteral("VERSÃO DA CHAVE DE HOMOLOGAÇÃO"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("24")}}, {}},
        {"homologated without a key", {LinhaChave(500, 4, 25)},
         {{QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"), QStringLiteral("-1"), QStringLiteral("75"),
           QStringLiteral("25")}},
         {QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!")}},
    };
    for (const Caso& c : casos) {
        test::PreencheRemessa(remessa, c.linhas);
        test::ScriptedUi ui;
        cob::VerificacaoHomologacao v(*banco);
        v.Valida(remessa, bancoConta);
        EXPECT_EQ(divergencias(v), c.esperado) << c.nome;
        EXPECT_EQ(v.ExisteDivergenciaHomologacao(), !c.esperado.isEmpty()) << c.nome;
        EXPECT_EQ(ui.texts(), c.mensagens) << c.nome;
        v.LimpaDivergenciaHomologacao();
    }
}

TEST_F(Homologacao, DivergencesBelongToTheirOwnCheck)
{
    par(9520, 500, 1, QStringLiteral("S"), chaveDe(LinhaChave(500, 1, 0)), 1);
    test::PreencheRemessa(remessa, {LinhaChave(500, 1, 31, QStringLiteral("18"))});
    cob::VerificacaoHomologacao alterada(*banco);
    alterada.Valida(remessa, bancoConta);
    test::PreencheRemessa(remessa, {LinhaChave(500, 1, 32)});
    cob::VerificacaoHomologacao intacta(*banco);
    intacta.Valida(remessa, bancoConta);
    // Another generation's divergences neither refuse this one nor are erased by it.
    EXPECT_TRUE(alterada.ExisteDivergenciaHomologacao());
    EXPECT_FALSE(intacta.ExisteDivergenciaHomologacao());
    intacta.LimpaDivergenciaHomologacao();
    EXPECT_EQ(alterada.Divergencias(), 1);
    alterada.LimpaDivergenciaHomologacao();
    EXPECT_FALSE(alterada.ExisteDivergenciaHomologacao());
}

} // namespace

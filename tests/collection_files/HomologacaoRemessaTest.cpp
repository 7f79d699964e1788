// Tests of the homologation key of a boleto pair.
#include "GeracaoSupport.h"
#include "RemessaFixture.h"
#include "collection_files/remessa/HomologacaoRemessa.h"
#include "collection_files/base/TCF_Preview7.h"
#include "collection_files/remessa/TF_Rel_DivergenciaHomologacaoRemessa.h"
#include "collection_files/base/TGlobal_Library.h"
#include "frame/Texto.h"
#include "platform/Query.h"
#include "platform/printing/Report.h"
#include "support/ScriptedUi.h"
#include "support/TextoPdf.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tulva;

namespace {

// Remittance rows for the key: every key column has the text "<column>" except the wallet,
// which is given; the pair and title columns as given.
test::Linha LinhaChave(int conta, int especie, int titulo, const QString& carteira = QStringLiteral("17"))
{
    test::Linha l;
    for (const auto& c : cob::remessa::CamposChaveHomologacao())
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
        for (const auto& c : cob::remessa::CamposChaveHomologacao())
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
        return cob::remessa::MontaChaveHomologacao(q, bancoConta);
    }
    QString chaveDe(const test::Linha& linha) { return frame::Criptografa(QStringLiteral("E"), chaveClara(linha), QString()); }

    QList<QStringList> divergencias(const cob::remessa::VerificacaoHomologacao& v)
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
    const QStringList partes = cob::remessa::MontaChaveHomologacao(remessa, bancoConta).split(u'|');
    ASSERT_EQ(partes.size(), 76);
    EXPECT_EQ(partes[0], QStringLiteral("codigo_cedente"));
    EXPECT_EQ(partes[7], QStringLiteral("Frigorífico Teste Ltda"));
    EXPECT_EQ(partes[29], QStringLiteral("17"));
    EXPECT_EQ(partes[61], QStringLiteral("layout_arquivo_remessa")); // the first value of the bank query
    EXPECT_EQ(partes[75], QStringLiteral("extensao_retorno"));
}

// A Null value is an empty part: the key keeps its 76 parts, so a column emptied later compares
// by position instead of shifting every value after it.
TEST_F(Homologacao, NullValuesAreEmptyPartsOfTheKey)
{
    test::PreencheRemessa(remessa, {LinhaChave(500, 1, 1)});
    remessa.edit();
    remessa[QStringLiteral("DIGITO_CEDENTE")].clear();
    remessa[QStringLiteral("DIAS_RECEB_APOS_VENCIMENTO")].clear();
    remessa.post();
    bancoConta.edit();
    bancoConta[QStringLiteral("EXTENSAO_RETORNO")].clear();
    bancoConta.post();
    const QString chave = cob::remessa::MontaChaveHomologacao(remessa, bancoConta);
    EXPECT_EQ(chave.count(u'|'), 75);
    EXPECT_TRUE(chave.startsWith(QStringLiteral("codigo_cedente||tipo_inscricao_empresa|"))) << chave.toStdString();
    EXPECT_TRUE(chave.contains(QStringLiteral("|layout_remessa||layout_arquivo_remessa|"))) << chave.toStdString();
    EXPECT_TRUE(chave.endsWith(QStringLiteral("|prefixo_retorno|"))) << chave.toStdString();
}

TEST_F(Homologacao, PairInHomologationStoresItsKeyOncePerCheck)
{
    par(9500, 500, 1, {});      // HOMOLOGADO empty: becomes 0
    par(9501, 500, 2, QStringLiteral("0"));
    // Species 1, species 2, species 1 again: each pair stored and warned once.
    test::PreencheRemessa(remessa, {LinhaChave(500, 1, 11), LinhaChave(500, 2, 12), LinhaChave(500, 1, 13)});
    test::ScriptedUi ui;
    cob::remessa::VerificacaoHomologacao v(*banco);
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
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT homologado FROM tulva_fin.homologacao_boleto WHERE id_homologacao_boleto = 9501"))
                  .toString(),
              QStringLiteral("0"));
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
        // A key of another version is never compared field by field: a changed wallet is not
        // reported as such, only the version is.
        {"another version and a changed wallet", {LinhaChave(500, 3, 26, QStringLiteral("18"))},
         {{QStringLiteral("VERSÃO DA CHAVE DE HOMOLOGAÇÃO"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("26")}}, {}},
        {"homologated without a key", {LinhaChave(500, 4, 25)},
         {{QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"), QStringLiteral("-1"), QStringLiteral("75"),
           QStringLiteral("25")}},
         {QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!")}},
    };
    for (const Caso& c : casos) {
        test::PreencheRemessa(remessa, c.linhas);
        test::ScriptedUi ui;
        cob::remessa::VerificacaoHomologacao v(*banco);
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
    cob::remessa::VerificacaoHomologacao alterada(*banco);
    alterada.Valida(remessa, bancoConta);
    test::PreencheRemessa(remessa, {LinhaChave(500, 1, 32)});
    cob::remessa::VerificacaoHomologacao intacta(*banco);
    intacta.Valida(remessa, bancoConta);
    // Another generation's divergences neither refuse this one nor are erased by it.
    EXPECT_TRUE(alterada.ExisteDivergenciaHomologacao());
    EXPECT_FALSE(intacta.ExisteDivergenciaHomologacao());
    intacta.LimpaDivergenciaHomologacao();
    EXPECT_EQ(alterada.Divergencias(), 1);
    alterada.LimpaDivergenciaHomologacao();
    EXPECT_FALSE(alterada.ExisteDivergenciaHomologacao());
}

// The divergence report over a check's rows: account 102 of bank 1 and account 103 (no check
// digit) on agency 11, titles 870 and 871 of company 1, charge species 1.
class DivergenciaRelatorio : public test::CobConectada {
protected:
    void SetUp() override
    {
        CobConectada::SetUp();
        platform::Connection& b = Banco();
        test::CriaCadastrosRemessa(b);
        b.execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (870, 871)"));
        b.execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                                  digito_conta, nome, ativa, tipo_remessa, layout_remessa)
            VALUES (103, 11, 1, '5557', NULL, 'Sem Dígito', 'N', 'TM', 1) ON CONFLICT DO NOTHING)"));
        test::CriaTitulo(b, 870, 100, QStringLiteral("codigo_banco = 1, sequencial_conta_corrente = 102"));
        test::CriaTitulo(b, 871, 100, QStringLiteral("codigo_banco = 1, sequencial_conta_corrente = 103"));
        verificacao = b.scalar(QStringLiteral("SELECT nextval('tulva_fin.sq_verificacao_homologacao')")).toDouble();
        outra = b.scalar(QStringLiteral("SELECT nextval('tulva_fin.sq_verificacao_homologacao')")).toDouble();
    }

    void TearDown() override
    {
        Banco().execute(QStringLiteral("DELETE FROM tulva_fin.divergencia_homologacao_boleto WHERE id_verificacao IN (:a, :b)"),
                        {{QStringLiteral("a"), verificacao}, {QStringLiteral("b"), outra}});
        CobConectada::TearDown();
    }

    void divergencia(double numero, int conta, int titulo, const QString& campo, const QString& antigo, const QString& novo)
    {
        Banco().execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.divergencia_homologacao_boleto
                   (id_verificacao, sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber,
                    campo_alterado, valor_antigo, valor_novo)
            VALUES (:v, :conta, 1, :titulo, :campo, :antigo, :novo))"),
            {{QStringLiteral("v"), numero}, {QStringLiteral("conta"), conta}, {QStringLiteral("titulo"), titulo},
             {QStringLiteral("campo"), campo}, {QStringLiteral("antigo"), antigo}, {QStringLiteral("novo"), novo}});
    }

    double verificacao = 0;
    double outra = 0;
};

TEST_F(DivergenciaRelatorio, QueryGivesTheChecksRowsWithTheirDescriptionsByField)
{
    divergencia(verificacao, 102, 870, QStringLiteral("Dias Protesto"), QStringLiteral("5"), QStringLiteral("0"));
    divergencia(verificacao, 103, 871, QStringLiteral("Carteira"), QStringLiteral("9"), QStringLiteral("10"));
    divergencia(outra, 102, 870, QStringLiteral("Aceite"), QStringLiteral("N"), QStringLiteral("S"));
    const auto r = Banco().exec(cob::remessa::SqlDivergenciaHomologacao(), {{QStringLiteral("VERIFICACAO"), verificacao}});
    ASSERT_EQ(r.rowCount(), 2);
    const char* colunas[] = {"campo_alterado", "valor_antigo", "valor_novo", "razao_social", "banco_descricao",
                             "agencia_descricao", "conta_descricao", "especie_cobranca_descricao", "sequencial_titulo_receber",
                             "sequencial_conta_corrente"};
    const QStringList esperado[] = {
        {"Carteira", "9", "10", "(01)Frigorífico Teste Ltda", "1 - BANCO DO BRASIL", "4321 - CENTRO BB", "5557- - Sem Dígito",
         "1 - SIMPLES", "871", "103"},
        {"Dias Protesto", "5", "0", "(01)Frigorífico Teste Ltda", "1 - BANCO DO BRASIL", "4321 - CENTRO BB",
         "5555-3 - Cobrança BB", "1 - SIMPLES", "870", "102"},
    };
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(r.value(i, QString::fromLatin1(colunas[c])).toString(), esperado[i][c]) << i << " " << colunas[c];
}

TEST_F(DivergenciaRelatorio, ReportShowsTheDivergencesInThePreviewAndReleasesIt)
{
    // Enough lines for a second page; a long value wraps into a taller line.
    const QString longo = QStringLiteral("Rua das Palmeiras Imperiais, 1234, Conjunto Residencial Jardim Botânico, "
                                         "Bloco C, Apartamento 1502, Bairro Santa Fé");
    divergencia(verificacao, 102, 870, QStringLiteral("Carteira"), QStringLiteral("9"), QStringLiteral("10"));
    divergencia(verificacao, 102, 870, QStringLiteral("Logradouro Sacador"), QStringLiteral("Rua A"), longo);
    for (int i = 0; i < 50; ++i)
        divergencia(verificacao, 102, 870, QStringLiteral("Zona %1").arg(i, 2, 10, QChar(u'0')), QString::number(i), QString());
    divergencia(outra, 102, 870, QStringLiteral("Aceite"), QStringLiteral("N"), QStringLiteral("S"));

    cob::remessa::TF_Rel_DivergenciaHomologacaoRemessa relatorio(verificacao);
    auto ui = std::make_unique<test::ScriptedUi>();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("divergencias.pdf"));
    int paginas = 0;
    QStringList primeira, ultima;
    double alturaLonga = 0;
    ui->onModal([&](QDialog& d) {
        auto* previa = dynamic_cast<cob::TCF_Preview7*>(&d);
        EXPECT_NE(previa, nullptr);
        if (!previa) return int(QDialog::Rejected);
        EXPECT_EQ(previa->parent(), &relatorio);
        const auto* r = dynamic_cast<const platform::RenderedReport*>(previa->Paginas());
        EXPECT_NE(r, nullptr);
        if (!r) return int(QDialog::Rejected);
        EXPECT_EQ(r->pageSizeMm(0), QSizeF(215.9, 279.4));
        paginas = r->pageCount();
        primeira = r->pageTexts(0);
        ultima = r->pageTexts(paginas - 1);
        for (const auto& e : r->pages[0])
            if (e.element.text == longo) alturaLonga = e.rect.height();
        platform::writePdf(*r, pdf, r->title);
        return int(QDialog::Accepted);
    });
    relatorio.Pr_ImprimeDivergenciaHomologacao();
    EXPECT_EQ(ui->modalRuns(), 1);
    ui.reset();
    ASSERT_EQ(paginas, 2);
    const QString usuario = Banco().scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString();
    for (const QString& t : {QStringLiteral("Divergências Homologação Remessa/Retorno"), QStringLiteral("Empresa:"),
                             QStringLiteral("(01)Frigorífico Teste Ltda"), QStringLiteral("Banco:"), QStringLiteral("1 - BANCO DO BRASIL"),
                             QStringLiteral("Agência:"), QStringLiteral("4321 - CENTRO BB"), QStringLiteral("Conta Corrente:"),
                             QStringLiteral("5555-3 - Cobrança BB"), QStringLiteral("Espécie Cobrança:"), QStringLiteral("1 - SIMPLES"),
                             QStringLiteral("Campo Alterado"), QStringLiteral("Valor Antigo"), QStringLiteral("Valor Novo"),
                             QStringLiteral("Carteira"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("Rua A"), longo,
                             QStringLiteral("TELVARRO Software"), QStringLiteral("Usuário:"), usuario, QStringLiteral("Emissão:"),
                             QStringLiteral("Página 1 de 2")})
        EXPECT_TRUE(primeira.contains(t)) << t.toStdString();
    // Ordered by the field's caption; the other check's row is not there.
    EXPECT_LT(primeira.indexOf(QStringLiteral("Carteira")), primeira.indexOf(QStringLiteral("Logradouro Sacador")));
    EXPECT_TRUE(ultima.contains(QStringLiteral("Zona 49")));
    EXPECT_TRUE(ultima.contains(QStringLiteral("Página 2 de 2")));
    EXPECT_TRUE(ultima.contains(QStringLiteral("5555-3 - Cobrança BB"))); // the header on every page
    EXPECT_FALSE(primeira.contains(QStringLiteral("Aceite")) || ultima.contains(QStringLiteral("Aceite")));
    EXPECT_GT(alturaLonga, 5);
    const QString texto = test::TextoDoPdf(pdf, false);
    for (const char* t : {"Divergências Homologação Remessa/Retorno", "Conta Corrente:", "Campo Alterado", "Logradouro Sacador",
                          "TELVARRO Software", "Página 2 de 2"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // The preview is released and the query closed once it was shown.
    EXPECT_TRUE(relatorio.findChildren<cob::TCF_Preview7*>().isEmpty());
    EXPECT_FALSE(relatorio.Q_DivergenciaHomologacaoBoleto->active());

    // ... and also when showing it fails.
    test::ScriptedUi falha;
    falha.onModal([](QDialog&) -> int { throw std::runtime_error("impressora indisponível"); });
    EXPECT_THROW(relatorio.Pr_ImprimeDivergenciaHomologacao(), std::runtime_error);
    EXPECT_TRUE(relatorio.findChildren<cob::TCF_Preview7*>().isEmpty());
    EXPECT_FALSE(relatorio.Q_DivergenciaHomologacaoBoleto->active());
}

} // namespace

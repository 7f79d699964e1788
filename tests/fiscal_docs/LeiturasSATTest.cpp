// The follow-up and SAT readers as tables: the accent replacement, the SAT's send, consult and
// cancel replies (empty, error, without the delimiter, other statuses), the consult's date, the
// cancellation and inutilization replies, the inutilization's check, and the rejections that
// clear the offline-contingency resolution flag.
#include "fiscal_docs/receipts/LeiturasResolucaoNFCe.h"
#include "fiscal_docs/receipts/LeiturasSAT.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tulva::fiscal_docs::receipts;

namespace {

const QString kD = QStringLiteral("|");

// The message a call raises, or "(none)".
QString mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ECupomNaoEncontradoSAT& e) {
        return QStringLiteral("[nao encontrado] ") + QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(none)");
}

} // namespace

TEST(LeiturasSAT, ReplaceCaracteres)
{
    const struct {
        const char* de;
        const char* para;
    } casos[] = {
        {"ação é útil", "acao e util"},
        {"ÁÇÉÍÓÚ ÀÈÌÒÙ ÂÊÎÔÛ ÃÕ", "ACEIOU AEIOU AEIOU AO"},
        {"âêîôû àèìòù ãõ", "aeiou aeiou ao"},
        {"ËÜ ëü", "eu ëü"}, // Ë and Ü lower case; their lower-case forms are not in the table
        {"nº 5 1ª via", "n. 5 1. via"},
        {"plain ASCII 123 |;", "plain ASCII 123 |;"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ReplaceCaracteres(QString::fromUtf8(c.de)), QString::fromUtf8(c.para)) << c.de;
}

TEST(LeiturasSAT, SendReply)
{
    const RetornoEnvioSAT r = LerRetornoEnvioSAT(QStringLiteral("123|CFe3524|06000|Emitido com sucesso|x"), kD);
    EXPECT_EQ(r.protocolo, "123");
    EXPECT_EQ(r.chave, "CFe3524");
    EXPECT_EQ(r.stat, "06000");
    EXPECT_EQ(r.descricao, "|Emitido com sucesso|x"); // from the third delimiter, itself included

    const QString delimitador = MensagemDelimitadorSAT();
    const struct {
        const char* resposta;
        QString espera;
    } casos[] = {
        {"", QStringLiteral("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT")},
        {"1;2;06000;ok", delimitador},
        {"EErro|EspdException|Sat travado", QStringLiteral(" Sat travado")},
        {"falha exception sem delimitador", QStringLiteral(" falha exception sem delimitador")},
        {"123|CFe|06001|Rejeitado", QStringLiteral("Problema ao Enviar CFe ao SAT: 123|CFe|06001|Rejeitado")},
        {"123|CFe", QStringLiteral("Problema ao Enviar CFe ao SAT: 123|CFe")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(mensagem([&] { LerRetornoEnvioSAT(QString::fromUtf8(c.resposta), kD); }), c.espera) << c.resposta;
    EXPECT_TRUE(delimitador.contains(u"NeverStop"));
    EXPECT_TRUE(delimitador.contains(u"sitema"));
}

TEST(LeiturasSAT, ConsultReplyAndResult)
{
    const QString linha = QStringLiteral("CFe35230512|p2|06000|p4|2023-05-09|14:30:15|000123|p8|p9|Autorizado|p11|extra");
    const RetornoConsultaSAT c = LerRetornoConsultaSAT(linha, kD);
    EXPECT_EQ(c.chave, "CFe35230512");
    EXPECT_EQ(c.stat, "06000");
    EXPECT_EQ(c.dataEmissao, "09/05/2023");
    EXPECT_EQ(c.horaEmissao, "14:30:15");
    EXPECT_EQ(c.numeroCupom, "000123");
    EXPECT_EQ(c.descricao, "Autorizado");

    const struct {
        const char* stat;
        const char* situacao, *codigo, *texto;
    } resultados[] = {
        {"06000", "A", "100", "Autorizado o uso da CFe pelo SAT."},
        {"07000", "C", "101", "Cancelamento Homologado pelo SAT."},
        {"06010", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& r : resultados) {
        RetornoConsultaSAT lida = c;
        lida.stat = QString::fromUtf8(r.stat);
        const TRetornoManager m = ResultadoConsultaSAT(lida);
        EXPECT_EQ(m.situacao, r.situacao) << r.stat;
        EXPECT_EQ(m.codigoRetorno, r.codigo) << r.stat;
        EXPECT_EQ(m.descricaoRetorno, QString::fromUtf8(r.texto)) << r.stat;
        EXPECT_EQ(m.numero_documento, "000123");
        EXPECT_EQ(m.chaveAcesso, "CFe35230512");
    }

    const struct {
        const char* resposta;
        QString espera;
    } falhas[] = {
        {"", QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT")},
        {"NENHUM REGISTRO FOI ENCONTRADO", QStringLiteral("[nao encontrado] O Cupom Consultado não foi encontrado no SAT.")},
        {"EXCEPTION|EspdManException|Erro de leitura", QStringLiteral(" Erro de leitura")},
        {"CFe;p2;06000", MensagemDelimitadorSAT()},
    };
    for (const auto& f : falhas)
        EXPECT_EQ(mensagem([&] { LerRetornoConsultaSAT(QString::fromUtf8(f.resposta), kD); }), f.espera) << f.resposta;
}

TEST(LeiturasSAT, ConsultDate)
{
    EXPECT_EQ(DataConsultaSAT(QStringLiteral("2023-05-09")), "09/05/2023");
    EXPECT_EQ(DataConsultaSAT(QStringLiteral("20231231")), "31/12/2023");
}

TEST(LeiturasSAT, CancelReply)
{
    const TRetornoManager ok = LerRetornoCancelamentoSAT(QStringLiteral("999|07000|Cancelado|ok"), kD);
    EXPECT_EQ(ok.situacao, "C");
    EXPECT_EQ(ok.protocolo, "999");
    EXPECT_EQ(ok.descricaoRetorno, "|Cancelado|ok");

    const TRetornoManager nao = LerRetornoCancelamentoSAT(QStringLiteral("999|07001|Prazo esgotado"), kD);
    EXPECT_EQ(nao.situacao, "");
    EXPECT_EQ(nao.descricaoRetorno, "\r Problema ao Cancelar CFe pelo SAT. \r07001: |Prazo esgotado");

    EXPECT_EQ(mensagem([] { LerRetornoCancelamentoSAT(QStringLiteral("a|EXCEPTION|nao cancelou"), kD); }),
              " nao cancelou");
    EXPECT_EQ(mensagem([] { LerRetornoCancelamentoSAT(QStringLiteral("07000 sem campos"), kD); }), MensagemDelimitadorSAT());
}

TEST(LeiturasResolucaoNFCe, CancellationAndInutilizationReplies)
{
    const TRetornoManager c = LerRetornoCancelamento(QStringLiteral("135260000009|135|Evento registrado|e vinculado"), kD);
    EXPECT_EQ(c.protocoloCancelamento, "135260000009");
    EXPECT_EQ(c.codigoRetorno, "135");
    EXPECT_EQ(c.descricaoRetorno, "Evento registrado|e vinculado");

    const QString resposta = QStringLiteral("135260000010|102|Inutilizacao de numero homologado");
    const TRetornoManager i = LerRetornoInutilizacao(resposta, kD);
    EXPECT_EQ(i.protocolo, "135260000010");
    EXPECT_EQ(i.codigoRetorno, "102");
    EXPECT_EQ(i.descricaoRetorno, "Inutilizacao de numero homologado");
    EXPECT_EQ(i.retorno_completo, resposta);

    const TRetornoManager curta = LerRetornoInutilizacao(QStringLiteral("sem delimitador"), kD);
    EXPECT_EQ(curta.protocolo, "sem delimitador");
    EXPECT_EQ(curta.codigoRetorno, "");
}

TEST(LeiturasResolucaoNFCe, InutilizationCheck)
{
    const struct {
        const char* resposta;
        const char* espera;
    } casos[] = {
        {"135|102|Inutilizacao de numero homologado", "(none)"},
        {"135|241|Um numero da faixa ja foi utilizado", "Um numero da faixa ja foi utilizado"},
        {"|102|Rejeicao: faixa invalida", "Rejeicao: faixa invalida"},
        {"|102|rejeição: ano invalido", "rejeição: ano invalido"},
        {"|102|REJEIÇÃO de caixa alta", "REJEIÇÃO de caixa alta"},
        {"x|102|EspdManException faixa", "EspdManException faixa"},
        {"EXCEPTION|EErro|sem 102", "sem 102"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(mensagem([&] { ValidarRetornoInutilizacao(QString::fromUtf8(c.resposta), kD); }),
                  QString::fromUtf8(c.espera))
            << c.resposta;
}

TEST(LeiturasResolucaoNFCe, RejectionsThatClearTheContingencyFlag)
{
    const struct {
        const char* retorno;
        bool libera;
    } casos[] = {
        {"Rejeicao: Data-Hora de Emissao atrasada", true},
        {"EXCEPTION|espdmannfcestandbyexception|em espera", true},
        {"Rejeicao: Duplicidade de NF-e", false},
        {"", false},
    };
    for (const auto& c : casos) EXPECT_EQ(RejeicaoLiberaContingencia(QString::fromUtf8(c.retorno)), c.libera) << c.retorno;
}

#pragma once

// What the writers' tests run over: the scenarios (a remittance and the rows it is read from) and
// a fixture that runs a writer by its exported name as the generation does, on the real
// remittance queries.

#include "NossoNumeroBoleto.h"
#include "SicoobFixture.h"
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/ContratoRemessa.h"
#include "frame/RotinaConfigurada.h"
#include "platform/Ansi.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "tulvacob/Rotinas.h"

#include <gtest/gtest.h>

#include <cstring>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace tulva::test {

// A remittance the writers read: the rows it is made of, loaded inside the test's transaction
// (rolled back after every test, so that scenarios reusing the same keys never meet), the
// remittance's key, the account the form's bank query is opened on, and one title whose number
// at the bank a writer's row may read back against the boleto rules.
struct Cenario {
    const char* nome;
    void (*monta)(platform::Connection& banco);
    int remessa;
    int bancoConta, conta;
    const char* titulo;    // the title's document number, found in its detail record
    CamposTitulo boleto;   // the fields its boleto's number is computed from
};

// Remittance 500 of account 100 (numbered 12; a guarantor, company code 1234567, titles
// accepted): title 500 (payer 1, an invoice with its NF-e key, a fine of 2 %, a remark) is
// registered, title 501 (payer 2 with a billing address, the bank's number 777) is written off.
// Banks 1, 399, 453 and 33 take bank 237's instruction codes.
inline void MontaPrimeiros(platform::Connection& banco)
{
    ExecutaScript(banco, QStringLiteral(R"(
      INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar,
                                             aguarda_confirmacao_entrada, instrucao_confirmacao_entrada)
      SELECT b.codigo, i.codigo_instrucao_cobranca, i.codigo_instrucao_remessa, i.nao_enviar, i.aguarda_confirmacao_entrada,
             i.instrucao_confirmacao_entrada
        FROM tulva_fin.instrucao_banco i CROSS JOIN (VALUES (1), (399), (453), (33)) b(codigo)
       WHERE i.codigo_banco = 237;
      UPDATE tulva_fin.conta_corrente
         SET codigo_empresa_banco = '1234567', identificacao_empresa_cobranca = '33000000123456', aceite_cobranca = 'S',
             imprime_sacador_avalista = 1, sacador_avalista = 'Fundo Garantidor São Bento', tipo_pessoa_avalista = 'J',
             cpf_cnpj_avalista = '98.765.432/0001-10', dias_receb_apos_vencimento = 30, layout_remessa = 1,
             remessa_cobranca_eletronica = NULL
       WHERE sequencial_conta_corrente = 100;
      UPDATE tulva_fin.carteira SET dias_protesto = 5, instrucao_1 = NULL, tipo_cobranca = 0, carteira_impressao = '09'
       WHERE codigo_carteira = 9;
    )"));
    CriaRemessa(banco, 500, 12);
    CriaTitulo(banco, 500, 100, QStringLiteral("observacao = 'Entregar na portaria'"));
    CriaTitulo(banco, 501, 99.99, QStringLiteral("codigo_cliente = 2, numero_titulo_banco = '777', multa = 0"));
    Semeia(banco, "nota_501");
    CriaInstrucao(banco, 5001, 500, 1, 500);
    CriaInstrucao(banco, 5011, 501, 2, 500);
}
inline const Cenario kPrimeiros{"primeiros", MontaPrimeiros, 500, 237, 100, nullptr, {}};
// The access key of NF-e 501 of seed nota_501 (title 500's invoice), made of its parts.
inline QString ChaveNota501()
{
    return ChaveAcesso(QStringLiteral("50"), QStringLiteral("2603"), QStringLiteral("12345678000190"), QStringLiteral("55"),
                       QStringLiteral("1"), QStringLiteral("501"), QStringLiteral("1"), QStringLiteral("501"));
}

// The first remittance with title 501 on wallet 10: the company prints its boleto, so the query
// gives its number 777 as the bank's rules number it (zero-filled, with the bank's digit).
inline const char* const kTitulo501Emitido =
    "UPDATE tulva_fin.titulo_receber SET id_especie_cobranca = 2 WHERE sequencial_titulo_receber = 501";
inline void MontaPrimeirosEmitido(platform::Connection& banco)
{
    MontaPrimeiros(banco);
    ExecutaScript(banco, QString::fromLatin1(kTitulo501Emitido));
}
// Title 501: wallet "09", the number 777.
inline const Cenario kPrimeirosEmitido{"primeiros_emitido", MontaPrimeirosEmitido, 500, 237, 100, "T501-1",
                                       {.carteira = QStringLiteral("09"), .nossoNumero = QStringLiteral("777")}};

// Remittance 500 of account 103 (numbered 9; a guarantor on every boleto, collection
// identification 12345, company code 4567, titles accepted):
//   title 500, bank 246, wallet "1" (the bank numbers it), a fine of 2 %, an invoice, a
//     correspondent's number;
//   title 501, bank 237, wallet "6" (the company prints and numbers it), species "DMI",
//     30 protest days, no fine, a person with a billing address, entry and an abatement
//     of 10,50 carried in the entry's record.
// Remittance 510 of account 100 (no guarantor, numbered 10): title 510 without invoice.
inline void MontaBancos(platform::Connection& banco)
{
    Semeia(banco, "bancos_400");
    ExecutaScript(banco, QStringLiteral(R"(
      UPDATE tulva_fin.carteira SET carteira_impressao = '1' WHERE codigo_carteira = 9;
      UPDATE tulva_fin.conta_corrente SET identificacao_empresa_cobranca = '12345' WHERE sequencial_conta_corrente = 100;
    )"));
    CriaRemessa(banco, 500, 9, QStringLiteral("2026-03-05 08:30:00"), 103);
    CriaTitulo(banco, 500, 100, QStringLiteral(
        "codigo_banco = 246, numero_titulo_banco = '12345678', nosso_numero_bcocorrespondente = '55566677788'"));
    Semeia(banco, "nota_501");
    CriaInstrucao(banco, 5001, 500, 1, 500);
    CriaTitulo(banco, 501, 250.75, QStringLiteral(
        "codigo_cliente = 2, numero_titulo_banco = '777', id_especie_cobranca = 3, multa = 0"));
    CriaInstrucao(banco, 5011, 501, 1, 500);
    CriaInstrucao(banco, 5012, 501, 4, 500, QStringLiteral("2026-03-02 11:00:00"), QStringLiteral("10.50"));
    CriaRemessa(banco, 510, 10, QStringLiteral("2026-03-06 08:30:00"), 100);
    CriaTitulo(banco, 510, 55.5, QStringLiteral("numero_titulo_banco = '42'"));
    CriaInstrucao(banco, 5101, 510, 1, 510);
}
// Title 501: wallet "6", agency 1234, the number 777.
inline const Cenario kBancos{"bancos", MontaBancos, 500, 237, 103, "T501-1",
                             {.agencia = QStringLiteral("1234"), .carteira = QStringLiteral("6"), .nossoNumero = QStringLiteral("777")}};

// Bank 707 beside kBancos and its instruction table: the entry's code "1" as the bank stores it,
// the rebate's "04".
inline const char* const kBancoDaycoval =
    "INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (707, 'DAYCOVAL') ON CONFLICT DO NOTHING;\n"
    "INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar) "
    "VALUES (707, 1, '1', 0), (707, 4, '04', 0)";

// Banks 422 (Safra) and 604 (Banco Industrial do Brasil) beside kBancos, each with the entry "01"
// and the rebate "04".
inline const char* const kBancosSafraIndustrial =
    "INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (422, 'SAFRA'), (604, 'INDUSTRIAL') ON CONFLICT DO NOTHING;\n"
    "INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar) "
    "SELECT b, i, lpad(i::text, 2, '0'), 0 FROM unnest(ARRAY[422, 604]) b CROSS JOIN unnest(ARRAY[1, 4]) i";
// Caixa (104) and Sicredi (748) beside kBancos, with entry "01" and abatement "04"; the boleto
// messages of bank rows 738 (both Caixa writers and the first Sicredi writer) and 748 (Sicredi's
// version 1), tagged; title 500 (its note 501) with order 900 (number 4321), representative 77,
// a discount of 5 % until 2026-03-25 and an abatement of 1.234,50 carried in its entry's row.
inline const char* const kBancosMensagem =
    "INSERT INTO tulva_fin.banco (codigo_banco, nome, observacao_boleto) VALUES "
    "(104, 'CAIXA', NULL), (748, 'SICREDI', 'Pedido <numero pedido> da NF <numero nota>.<valor abatimento>\n\n"
    "Apos o vencimento cobrar multa de 2% e juros de mora de 0,10% ao dia; nao receber apos 30 dias do vencimento "
    "sem a autorizacao expressa do beneficiario.\nCliente <codigo cliente>'), "
    "(738, 'MENSAGENS', 'NF <numero nota> Pedido <numero pedido> Cliente <codigo cliente> Agente <codigo agente>"
    "<valor abatimento>. Nao receber apos 30 dias do vencimento; apos o vencimento, multa de 2%.') "
    "ON CONFLICT (codigo_banco) DO UPDATE SET observacao_boleto = EXCLUDED.observacao_boleto;\n"
    "INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar) "
    "SELECT b, i, lpad(i::text, 2, '0'), 0 FROM unnest(ARRAY[104, 748]) b CROSS JOIN unnest(ARRAY[1, 4]) i;\n"
    "INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido) VALUES (900, 4321);\n"
    "INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) VALUES (500, 900);\n"
    "UPDATE tulva_fin.titulo_receber SET codigo_representante = 77, desconto = 5, data_desconto = '2026-03-25' "
    "WHERE sequencial_titulo_receber = 500;\n"
    "INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca, "
    "data, usuario, complemento, sequencial_remessa, situacao_aprovacao) "
    "VALUES (5002, 500, 4, '2026-03-02 11:00:00', 'TESTE', '1234.50', 500, 'A')";

// Caixa's species code is two digits ("01", duplicata mercantil), Sicredi's one letter ("A").
inline const char* const kEspecieCaixa = "UPDATE tulva_fin.carteira SET especie_boleto = '01' WHERE codigo_carteira IN (9, 11)";
inline const char* const kEspecieSicredi = "UPDATE tulva_fin.carteira SET especie_boleto = 'A' WHERE codigo_carteira IN (9, 11)";

// Banks 633 and 630 beside kPrimeiros, with bank 237's instruction codes, and wallet 9 printed
// as "9" (one position in their layout).
inline const char* const kBancosRendimento =
    "INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (633, 'RENDIMENTO'), (630, 'INTERCAP') ON CONFLICT DO NOTHING;\n"
    "INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar) "
    "SELECT b.codigo, i.codigo_instrucao_cobranca, i.codigo_instrucao_remessa, i.nao_enviar "
    "FROM tulva_fin.instrucao_banco i CROSS JOIN (VALUES (633), (630)) b(codigo) WHERE i.codigo_banco = 237;\n"
    "UPDATE tulva_fin.carteira SET carteira_impressao = '9' WHERE codigo_carteira = 9";

// Bank 409 beside kBancos with its entry and rebate codes, and title 501 (the company prints its
// boleto) with a remark of 45 characters in mixed case.
inline const char* const kBancoUnibanco =
    "INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (409, 'UNIBANCO') ON CONFLICT DO NOTHING;\n"
    "INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar) "
    "VALUES (409, 1, '01', 0), (409, 4, '04', 0);\n"
    "UPDATE tulva_fin.titulo_receber SET observacao = 'Entregar na Portaria B, falar com Dona Marisa' "
    "WHERE sequencial_titulo_receber = 501";

// Title 500's payer (payer 1, Campo Grande) at 235-351 of the details that write the name in 40
// positions (or in 30 and 10 blanks) and the address in 40, accents out and upper case.
inline QString SacadoTitulo500()
{
    return QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40) + QStringLiteral("AV BRASIL 100").leftJustified(40)
           + QStringLiteral("VILA NOVA").leftJustified(12) + QStringLiteral("79000000") + QStringLiteral("CAMPO GRANDE").leftJustified(15)
           + QStringLiteral("MS");
}

// Credit Partners over kBancos: title 501 is Itau's (its number takes Itau's check digit) and
// title 500 names Itau as its correspondent (the header's bank name).
inline const char* const kCreditPartners =
    "UPDATE tulva_fin.titulo_receber SET codigo_banco = 341 WHERE sequencial_titulo_receber = 501;\n"
    "UPDATE tulva_fin.titulo_receber SET banco_correspondente = 341 WHERE sequencial_titulo_receber = 500";
// kPrimeiros for banks 637 (Sofisa) and 224 (Fibra), with bank 237's instruction codes and a
// collection identification of 12 digits: title 500 stays Bradesco's (wallet 9, the bank numbers
// it), title 501 is Fibra's own on wallet 10 (printed "9": the company prints and numbers it by
// Fibra's rules).
inline void MontaSofisaFibra(platform::Connection& banco)
{
    MontaPrimeiros(banco);
    ExecutaScript(banco, QStringLiteral(R"(
      INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (637, 'SOFISA'), (224, 'FIBRA') ON CONFLICT DO NOTHING;
      INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar)
      SELECT b.codigo, i.codigo_instrucao_cobranca, i.codigo_instrucao_remessa, i.nao_enviar
        FROM tulva_fin.instrucao_banco i CROSS JOIN (VALUES (637), (224)) b(codigo) WHERE i.codigo_banco = 237;
      UPDATE tulva_fin.titulo_receber SET codigo_banco = 224, id_especie_cobranca = 2 WHERE sequencial_titulo_receber = 501;
      UPDATE tulva_fin.carteira SET carteira_impressao = '9' WHERE codigo_carteira = 10;
      UPDATE tulva_fin.conta_corrente SET identificacao_empresa_cobranca = '123400056789' WHERE sequencial_conta_corrente = 100;
    )"));
}
// Title 501: agency 1234, wallet "9", the number 777.
inline const Cenario kSofisaFibra{"sofisa_fibra", MontaSofisaFibra, 500, 237, 100, "T501-1",
                                  {.agencia = QStringLiteral("1234"), .carteira = QStringLiteral("9"),
                                   .nossoNumero = QStringLiteral("777")}};
// Banks 655 and 4 beside kPrimeiros, with bank 237's instruction codes, and wallet 9 sent as "1"
// (Banco do Nordeste's layout takes one position).
inline const char* const kBancosVotorantimNordeste =
    "INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (655, 'VOTORANTIM'), (4, 'BANCO DO NORDESTE') ON CONFLICT DO NOTHING;\n"
    "INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar) "
    "SELECT b.codigo, i.codigo_instrucao_cobranca, i.codigo_instrucao_remessa, i.nao_enviar "
    "FROM tulva_fin.instrucao_banco i CROSS JOIN (VALUES (655), (4)) b(codigo) WHERE i.codigo_banco = 237;\n"
    "UPDATE tulva_fin.carteira SET carteira_remessa = '1' WHERE codigo_carteira = 9";
// Bank 611 beside kPrimeiros, with bank 237's instruction codes; account 100 known to the bank by
// the identification 0012345678 (ten positions in its layout); title 500's correspondent is 611.
// The database's share: title 500's boletos, an older one and two made in the same second (the
// newest by key, 9003, is its current boleto: a message with accents, a blank line, a line of
// more than 69 characters); title 501 has none.
inline const char* const kBancoPaulista =
    "INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (611, 'BANCO PAULISTA S.A.') ON CONFLICT DO NOTHING;\n"
    "INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar) "
    "SELECT 611, i.codigo_instrucao_cobranca, i.codigo_instrucao_remessa, i.nao_enviar "
    "FROM tulva_fin.instrucao_banco i WHERE i.codigo_banco = 237;\n"
    "UPDATE tulva_fin.conta_corrente SET identificacao_empresa_cobranca = '0012345678' WHERE sequencial_conta_corrente = 100;\n"
    "UPDATE tulva_fin.titulo_receber SET banco_correspondente = 611 WHERE sequencial_titulo_receber = 500;\n"
    "INSERT INTO tulva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, data_criacao, "
    "origem, valor_boleto, mensagem_completa) VALUES "
    "(9001, 500, 'Tit500a.pdf', '2026-03-01 09:00:00', 'M', 100, E'Boleto anterior\\r\\n'), "
    "(9003, 500, 'Tit500c.pdf', '2026-03-02 10:00:00', 'M', 100, "
    "E'N\\u00e3o receber ap\\u00f3s 30 dias do vencimento\\r\\n\\r\\nJuros de mora de R$ 0,10 ao dia, cobrados a partir do dia seguinte ao "
    "vencimento\\r\\nProtestar em 5 dias \\u00fateis\\r\\n'), "
    "(9002, 500, 'Tit500b.pdf', '2026-03-02 10:00:00', 'M', 100, E'Mesmo segundo, chave menor\\r\\n')";

// Banks 212 and 623 beside kBancos (341 is there already), each with entry "01" and abatement
// "04", for the correspondents' layout.
inline const char* const kBancosAutbank =
    "INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (212, 'BANCO ORIGINAL'), (623, 'BANCO 623') ON CONFLICT DO NOTHING;\n"
    "INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar) "
    "SELECT b, i, lpad(i::text, 2, '0'), 0 FROM unnest(ARRAY[212, 623]) b CROSS JOIN unnest(ARRAY[1, 4]) i";

// Sicoob's remittance 560 of account 156 (SicoobFixture.h): title 560 entered, 561 written off.
inline void MontaSicoob(platform::Connection& banco)
{
    CriaCadastrosSicoob(banco);
    CriaRemessaSicoob(banco, 560);
}
// Title 560: agency 3069, beneficiary 123456-7, the number 42.
inline const Cenario kSicoob{"sicoob", MontaSicoob, 560, 756, 156, "T560-1",
                             {.agencia = QStringLiteral("3069"), .cedente = QStringLiteral("123456"),
                              .digitoCedente = QStringLiteral("7"), .nossoNumero = QStringLiteral("42")}};

// Runs writers over a scenario, inside a transaction of the test's connection that TearDown rolls
// back.
class Escritores : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = SessaoRemessa();
        CriaCadastrosRemessa(*banco);
    }

    void SetUp() override
    {
        db.setServer(TestDatabase::instance().conninfo(), {}, {});
        db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        remessa.setObjectName(QStringLiteral("qryRemessaCNAB400"));
        remessa.setSql(cob::remessa::SqlRemessaCNAB400());
        itau.setObjectName(QStringLiteral("Q_ArquivoItau"));
        itau.setSql(cob::remessa::SqlArquivoItau());
        real.setSql(cob::remessa::SqlArquivoReal());
        bancoConta.setSql(cob::remessa::SqlBanco());
        parametros.setSql(cob::remessa::SqlParametrosRemessa());
        registro7.setObjectName(QStringLiteral("Q_BradescoRegistro7"));
        registro7.setSql(cob::remessa::SqlBradescoRegistro7());
        geracao.nome_arquivo = pasta.filePath(QStringLiteral("CB0503012.REM"));
        geracao.qryRemessaCNAB400 = &remessa;
        geracao.Q_ArquivoItau = &itau;
        geracao.Q_ArquivoReal = &real;
        geracao.Q_Banco = &bancoConta;
        geracao.Q_Parametros = &parametros;
        geracao.Q_BradescoRegistro7 = &registro7; // closed, as the form lends it
    }

    void TearDown() override
    {
        fecha();
        if (db.inTransaction()) db.rollback();
    }

    // The scenario's rows, in a transaction of their own (a scenario used before is undone).
    void usa(const Cenario& c)
    {
        fecha();
        if (db.inTransaction()) db.rollback();
        db.startTransaction();
        c.monta(db.connection());
        cenario = &c;
    }

    // A change of the scenario's rows, on the test's connection.
    void ajusta(const QString& script) { ExecutaScript(db.connection(), script); }

    // Opens the form's queries as the generation does for the bank and the layout index: the
    // company's parameters, the bank and account, and the bank's own query.
    void abre(int banco, int indice, int sequencialRemessa = 0)
    {
        fecha();
        const int r = sequencialRemessa ? sequencialRemessa : cenario->remessa;
        parametros.bind(QStringLiteral("EMPRESA"), 1).open();
        bancoConta.bind(QStringLiteral("CODIGO_BANCO"), cenario->bancoConta).bind(QStringLiteral("SEQUENCIAL_CONTA"), cenario->conta).open();
        switch (cob::remessa::ConsultaDoBanco(banco, indice)) {
        case cob::remessa::ConsultaRemessa::ArquivoItau: itau.bind(QStringLiteral("SEQUENCIAL_REMESSA"), r).open(); break;
        case cob::remessa::ConsultaRemessa::ArquivoReal: real.bind(QStringLiteral("SEQUENCIAL_REMESSA"), r).open(); break;
        default: remessa.bind(QStringLiteral("SEQUENCIAL_REMESSA"), r).bind(QStringLiteral("CODIGO_BANCO"), banco).open(); break;
        }
        geracao.indiceLayout = indice;
    }

    // Runs the writer the library exports under that name, as the generation reaches it, over the
    // queries opened for the bank and index, and returns its file (empty when none was written).
    QByteArray gera(const QString& exportacao, int banco, int indice = 1, int sequencialRemessa = 0)
    {
        abre(banco, indice, sequencialRemessa);
        return chama(exportacao);
    }

    // The same over the generation as it stands (its queries already open).
    QByteArray chama(const QString& exportacao)
    {
        cob::remessa::GeracaoRemessa* const endereco = &geracao;
        frame::ChamaRotinaConfigurada(cob::EscritoresRemessa(), exportacao, platform::ExportKind::RemessaCobranca,
                                      const_cast<cob::remessa::GeracaoRemessa**>(&endereco));
        QFile arquivo(geracao.nome_arquivo);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

    // The refusal of the writer run as gera does: its message, and no file left behind (an empty
    // text and a failure when the writer wrote its file).
    QString recusa(const QString& exportacao, int banco, int indice = 1, int sequencialRemessa = 0)
    {
        QString mensagem;
        try {
            gera(exportacao, banco, indice, sequencialRemessa);
            ADD_FAILURE() << exportacao.toStdString() << ": written, not refused";
        } catch (const cob::remessa::RemessaRecusada& e) {
            mensagem = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(arquivosDaPasta().isEmpty()) << arquivosDaPasta().join(u' ').toStdString();
        return mensagem;
    }

    // A writer's refusals over a scenario: each case's change (after the scenario's and base), the
    // bank the query is opened for and the layout index; the message must begin with the text
    // given, and no file may be left.
    struct RecusaEsperada {
        int banco;
        int indice;
        const char* ajuste;
        const char* inicio;
    };
    void confereRecusas(const Cenario& c, const char* base, const QString& exportacao, std::initializer_list<RecusaEsperada> casos)
    {
        for (const RecusaEsperada& r : casos) {
            SCOPED_TRACE(r.inicio);
            usa(c);
            if (*base) ajusta(QString::fromUtf8(base));
            if (*r.ajuste) ajusta(QString::fromUtf8(r.ajuste));
            const QString mensagem = recusa(exportacao, r.banco, r.indice);
            EXPECT_TRUE(mensagem.startsWith(QString::fromUtf8(r.inicio))) << mensagem.toStdString();
        }
    }

    // Runs the writer over its open queries with the session stripped of the application's role,
    // so that a lookup of the writer's own fails in the database.
    QByteArray chamaSemPapel(const QString& exportacao, int banco)
    {
        abre(banco, 1);
        ajusta(QStringLiteral("RESET ROLE"));
        return chama(exportacao);
    }

    // The records of a file, each without its CR LF; a record not ended by CR LF fails.
    static QStringList registros(const QByteArray& arquivo)
    {
        QStringList linhas = platform::fromAnsi(arquivo).split(QStringLiteral("\r\n"));
        EXPECT_TRUE(linhas.last().isEmpty()) << "the last record has no CR LF";
        linhas.removeLast();
        return linhas;
    }

    // A field of a writer's file after a change of the scenario (base, then the case's own):
    // positions 1-based and inclusive of the case's record (0-based in the file).
    struct CampoEsperado {
        const char* descricao;
        const char* ajuste;
        int registro, inicio, fim;
        const char* esperado;
    };
    void confereCampos(const Cenario& c, const char* exportacao, int banco, const char* base,
                       std::initializer_list<CampoEsperado> casos)
    {
        for (const CampoEsperado& caso : casos) {
            SCOPED_TRACE(caso.descricao);
            usa(c);
            if (*base) ajusta(QString::fromUtf8(base));
            if (*caso.ajuste) ajusta(QString::fromUtf8(caso.ajuste));
            const QStringList r = registros(gera(QString::fromLatin1(exportacao), banco));
            ASSERT_GT(r.size(), caso.registro);
            EXPECT_EQ(pos(r[caso.registro], caso.inicio, caso.fim), QString::fromUtf8(caso.esperado));
        }
    }

    QStringList arquivosDaPasta() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }

    // Positions 1-based and inclusive, as the banks' tables give them.
    static QString pos(const QString& registro, int inicio, int fim) { return registro.mid(inicio - 1, fim - inicio + 1); }
    static QString Brancos(int n) { return QString(n, u' '); }
    static QString Zeros(int n) { return QString(n, u'0'); }

    // Each record of a file of the type of its letter in tipos ("01419"), numbered in writing
    // order at 395-400 (the header 000001, the trailer the count).
    static void ConfereTiposENumeros(const QStringList& r, const char* tipos)
    {
        ASSERT_EQ(r.size(), qsizetype(std::strlen(tipos)));
        for (qsizetype i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].at(0), QChar::fromLatin1(tipos[i])) << i;
            EXPECT_EQ(pos(r[i], 395, 400), QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0'))) << i;
        }
    }

    // Each field of a table of {registro, inicio, fim, esperado} read from the records r.
    template <typename Campos>
    static void ConfereCampos(const QStringList& r, const Campos& campos)
    {
        for (const auto& c : campos) {
            SCOPED_TRACE(QStringLiteral("record %1, %2-%3").arg(c.registro).arg(c.inicio).arg(c.fim).toStdString());
            ASSERT_GT(r.size(), c.registro);
            EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), c.esperado);
        }
    }

    // Each case of a table of {descricao, membro, ajuste, registro, inicio, fim, esperado}: the
    // field read from the records arquivo(case) gives for the member after the change.
    template <typename Casos, typename Arquivo>
    static void ConfereMembros(const Casos& casos, const Arquivo& arquivo)
    {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.descricao);
            const QStringList r = arquivo(c);
            ASSERT_GT(r.size(), c.registro);
            EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), c.esperado);
        }
    }

    // The export of a member of a bank's writers ("daycovalv2").
    static QString Exportacao(const char* membro) { return QStringLiteral("ex_gera_remessa_cobranca_") + QString::fromLatin1(membro); }

    // Each member refuses each index, index 0 in the "CNAB240" sentence and any other in the
    // general one, both in destino's words ("o Banco Daycoval"), and leaves no file.
    void RecusaLayouts(std::initializer_list<const char*> membros, int banco, std::initializer_list<int> indices, const QString& destino)
    {
        for (const char* membro : membros) {
            for (int indice : indices) {
                SCOPED_TRACE(std::string(membro) + " " + std::to_string(indice));
                EXPECT_EQ(recusa(Exportacao(membro), banco, indice),
                          indice == 0 ? QStringLiteral("Layout \"CNAB240\" não disponível para %1.").arg(destino)
                                      : QStringLiteral("Layout não disponível para %1.").arg(destino));
            }
        }
    }

    // ConfereCampos over a table written in place: each span of a record (0-based in the file)
    // against what the bank's table puts there.
    struct PosicaoEsperada {
        int registro, inicio, fim;
        QString esperado;
    };
    static void ConfereCampos(const QStringList& registros, std::initializer_list<PosicaoEsperada> campos)
    {
        ConfereCampos<std::initializer_list<PosicaoEsperada>>(registros, campos);
    }

    platform::Database db{QStringLiteral("DBXConnection")};
    platform::Query remessa{db}, itau{db}, real{db}, bancoConta{db}, parametros{db}, registro7{db};
    QTemporaryDir pasta;
    cob::remessa::GeracaoRemessa geracao;
    const Cenario* cenario = nullptr;

private:
    void fecha()
    {
        for (platform::Query* q : {&remessa, &itau, &real, &bancoConta, &parametros, &registro7}) q->close();
    }
};

// The tests of one bank's family of writers over one scenario: a member's file after a change of
// the scenario's rows, the fields the members write differently, their layout refusals and the
// values they refuse.
class FamiliaEscritores : public Escritores {
protected:
    // The scenario, the change that adds the family's bank to it, and the bank the query is
    // opened for.
    FamiliaEscritores(const Cenario& cenario, const char* ajusteBanco, int banco)
        : cenarioFamilia_(cenario), ajusteBanco_(ajusteBanco), banco_(banco)
    {
    }

    // The scenario with the family's bank, then the change.
    void prepara(const char* ajuste = "")
    {
        usa(cenarioFamilia_);
        ajusta(QString::fromLatin1(ajusteBanco_));
        if (*ajuste) ajusta(QString::fromUtf8(ajuste));
    }

    // The records of the member's file, after the change.
    QStringList arquivo(const char* membro, const char* ajuste = "", int sequencialRemessa = 0)
    {
        prepara(ajuste);
        return registros(gera(Exportacao(membro), banco_, 1, sequencialRemessa));
    }

    // A field of a member's file after a change: record (0 the header), positions, the text.
    struct Diferenca {
        const char* descricao;
        const char* membro;
        const char* ajuste;
        int registro, inicio, fim;
        QString esperado;
    };
    void confereDiferencas(const std::vector<Diferenca>& casos)
    {
        ConfereMembros(casos, [this](const Diferenca& c) { return arquivo(c.membro, c.ajuste); });
    }

    // A file's records in writing order: each one's type (its first character), its width of 400
    // and its number at 395-400.
    static void confereNumeracao(const QStringList& r, const char* tipos)
    {
        for (int i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].size(), 400) << i;
        ConfereTiposENumeros(r, tipos);
    }

    // Fields of a file's records: record (0 the header), positions, the text.
    struct CampoRegistro {
        int registro, inicio, fim;
        QString esperado;
    };
    static void confereCampos(const QStringList& r, const std::vector<CampoRegistro>& campos) { ConfereCampos(r, campos); }

    // Every member's two sentences, for index 0 and each index it does not take; nothing is left.
    void confereLayouts(std::initializer_list<const char*> membros, const QString& destino)
    {
        prepara();
        RecusaLayouts(membros, banco_, {0, 2, 3, -1}, destino);
    }

    // A member's refusal of a change: its message, and no file.
    struct Recusa {
        const char* membro;
        const char* ajuste;
        const char* mensagem;
    };
    void confereRecusas(const std::vector<Recusa>& casos)
    {
        for (const Recusa& c : casos) {
            SCOPED_TRACE(std::string(c.membro) + " " + c.ajuste);
            prepara(c.ajuste);
            EXPECT_EQ(recusa(Exportacao(c.membro), banco_), QString::fromUtf8(c.mensagem));
        }
    }

private:
    const Cenario& cenarioFamilia_;
    const char* ajusteBanco_;
    int banco_;
};

} // namespace tulva::test

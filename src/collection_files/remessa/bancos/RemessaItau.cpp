// Itaú (bank 341), CNAB 400. Names and addresses go as the query delivers them: the bank takes
// them without upper-casing.
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/EscritorCnab400.h"
#include "platform/Query.h"

namespace tulva::cob::remessa {

namespace {

const LayoutRegistro kHeader("0", {
    {1,   1,   Forma::Igual,   Fixo("0")},
    {2,   2,   Forma::Igual,   Fixo("1")},
    {3,   9,   Forma::Igual,   Fixo("REMESSA")},
    {10,  11,  Forma::Igual,   Fixo("01")},
    {12,  26,  Forma::Brancos, Fixo("COBRANCA")},
    {27,  30,  Forma::Igual,   Fixo("0504")},   // the header's agency is fixed; the details carry the account's
    {31,  32,  Forma::Igual,   Fixo("00")},
    {33,  37,  Forma::Brancos, Col("NUMERO_CONTA")},
    {38,  38,  Forma::Zeros,   Col("DIGITO_CONTA_CORRENTE")},
    {39,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA")},
    {77,  79,  Forma::Igual,   Fixo("341")},
    {80,  94,  Forma::Brancos, Fixo("BANCO ITAU SA")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

const LayoutRegistro kDetalhe("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Igual,   Fixo("02")},     // the company is identified by its CNPJ
    {4,   17,  Forma::Zeros,   Col("NUMERO_INSCRICAO")},
    {18,  21,  Forma::Igual,   Col("PREFIXO_AGENCIA")},
    {22,  23,  Forma::Igual,   Fixo("00")},
    {24,  28,  Forma::Brancos, Col("NUMERO_CONTA")},
    {29,  29,  Forma::Zeros,   Col("DIGITO_CONTA_CORRENTE")},
    {30,  33,  Forma::Brancos, Vazio()},
    {34,  37,  Forma::Zeros,   Vazio()},
    {38,  62,  Forma::Brancos, Col("SEQUENCIAL_TITULO_RECEBER")},
    {63,  70,  Forma::Brancos, Col("NUMERO_TITULO_BANCO")},
    {71,  83,  Forma::Zeros,   Vazio()},
    {84,  86,  Forma::Igual,   Col("CARTEIRA")},
    {87,  107, Forma::Brancos, Vazio()},
    {108, 108, Forma::Igual,   Col("TIPO_CARTEIRA")},
    {109, 110, Forma::Igual,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO")},   // a shorter number is filled, not left short
    {121, 126, Forma::Igual,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Igual,   Col("VALOR")},
    {140, 142, Forma::Igual,   Fixo("341")},
    {143, 147, Forma::Zeros,   Vazio()},
    {148, 149, Forma::Igual,   Fixo("01")},
    {150, 150, Forma::Igual,   Fixo("N")},
    {151, 156, Forma::Igual,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Igual,   Fixo("81")},     // first instruction
    {159, 160, Forma::Igual,   Fixo("05")},     // second instruction
    {161, 173, Forma::Brancos, Vazio()},
    {174, 179, Forma::Igual,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Igual,   Col("DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Vazio()},
    {219, 220, Forma::Igual,   Col("TIPO_INSCRICAO")},
    {221, 234, Forma::Zeros,   Col("CNPJ")},
    {235, 274, Forma::Brancos, Col("RAZAO_SOCIAL")},
    {275, 314, Forma::Brancos, Col("ENDERECO")},
    {315, 326, Forma::Brancos, Col("BAIRRO")},
    {327, 334, Forma::Brancos, Col("CEP")},
    {335, 349, Forma::Brancos, Col("CIDADE")},
    {350, 351, Forma::Brancos, Col("UF")},
    {352, 391, Forma::Brancos, Vazio()},
    {392, 393, Forma::Igual,   Fixo("05")},
    {394, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Col("SEQUENCIAL_LINHA")},
});

const LayoutRegistro kTrailer = TrailerCnab400(ContagemTrailer::TotalLinhas);

// The writer's own query. Under layout index 0 the generation opens it; under the others it
// opens qryRemessaCNAB400 (other writers of bank 341 read that one), so the writer opens its
// query itself on the remittance that query was opened for.
platform::Dataset& ConsultaItau(const GeracaoRemessa& r)
{
    if (r.indiceLayout == 0 && r.Q_ArquivoItau && r.Q_ArquivoItau->active()) return *r.Q_ArquivoItau;
    auto* cnab400 = dynamic_cast<platform::Query*>(r.qryRemessaCNAB400);
    if (!r.Q_ArquivoItau || !cnab400 || !cnab400->active())
        throw platform::Error(QStringLiteral("A consulta da remessa do Banco Itaú não está aberta."));
    r.Q_ArquivoItau->close();
    r.Q_ArquivoItau->bind(QStringLiteral("SEQUENCIAL_REMESSA"), cnab400->param(QStringLiteral("SEQUENCIAL_REMESSA")).value());
    r.Q_ArquivoItau->open();
    return *r.Q_ArquivoItau;
}

} // namespace

// Writes this layout whatever the layout index.
void gera_remessa_cobranca_itau(const GeracaoRemessa& r)
{
    GravaCnab400(r.nome_arquivo, ConsultaItau(r), kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalhe, linha); }, kTrailer);
}

} // namespace tulva::cob::remessa

// Banco ABC Brasil (bank 246), CNAB 400, versions 1 and 2. A remittance of bank 341 through
// this layout (titles the bank collects through Itaú) carries Itaú's number and wallet.
#include "collection_files/remessa/EscritorCnab400.h"
#include "platform/Dataset.h"

namespace tulva::cob::remessa {

namespace {

bool RemessaItau(const LinhaRegistro& l) { return l.coluna("CODIGO_BANCO_REMESSA").trimmed().toInt() == 341; }
bool TituloBradesco(const LinhaRegistro& l) { return l.coluna("CODIGO_BANCO").trimmed().toInt() == 237; }
// The wallet as the bank reads one position: "06" is not "6".
bool Carteira6(const LinhaRegistro& l) { return l.coluna("CARTEIRA_IMPRESSAO") == u"6"; }
bool ComMulta(const LinhaRegistro& l) { return Numero(l, "PORCENTAGEM_MULTA") > 0; }
bool ComSacador(const LinhaRegistro& l) { return l.coluna("IMPRIME_SACADOR_AVALISTA").trimmed() == u"1"; }
bool ComNota(const LinhaRegistro& l) { return !ColunaVazia(l, "NOTA_SAIDA"); }

const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
    {27,  46,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(20))},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  94,  Forma::Igual,   Fixo("246BANCO ABCBRASIL")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

LayoutRegistro Detalhe(bool v2)
{
    return LayoutRegistro("1", {
        {1,   1,   Forma::Igual,   Fixo("1")},
        {2,   3,   Forma::Zeros,   Col("TIPO_INSCRICAO_EMPRESA")},
        {4,   17,  Forma::Zeros,   Col("INSCRICAO_EMPRESA")},
        {18,  37,  Forma::Zeros,   Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(20))},
        {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
        {63,  73,  Forma::Zeros,   Se(RemessaItau, Vazio(),
                                   Se(Carteira6, Col("NOSSO_NUMERO", Primeiros(11) | kMaiusculas),
                                   v2 ? Vazio() : Col("NOSSO_NUMERO_BCOCORRESPONDENTE", Primeiros(11) | kMaiusculas))),
                                   "NOSSO_NUMERO"},
        {74,  86,  Forma::Zeros,   Se(RemessaItau, Col("NOSSO_NUMERO", Primeiros(8) | kMaiusculas),
                                   Se(TituloBradesco, Col("NOSSO_NUMERO", Primeiros(13) | kMaiusculas),
                                   !v2 ? Vazio()
                                       : Se([](const LinhaRegistro& l) { return ColunaVazia(l, "NOSSO_NUMERO_BCOCORRESPONDENTE"); },
                                            Fixo("             "),   // blanks, not the field's zeros
                                            Col("NOSSO_NUMERO_BCOCORRESPONDENTE", Primeiros(13) | kMaiusculas)))),
                                   "NOSSO_NUMERO"},
        {87,  89,  Forma::Brancos, Vazio()},
        // Fine: "2", the percentage with four decimals, "01"; without one, blanks (version 1) or zeros.
        {90,  90,  Forma::Brancos, Se(ComMulta, Fixo("2"), v2 ? Fixo("0") : Vazio())},
        {91,  103, Forma::Zeros,   Se(ComMulta, Col("PORCENTAGEM_MULTA_4C", Primeiros(13)),
                                      v2 ? Vazio() : Fixo("             ")),   // blanks, not the field's zeros
                                   "PORCENTAGEM_MULTA_4C"},
        {104, 105, Forma::Brancos, Se(ComMulta, Fixo("01"), v2 ? Fixo("00") : Vazio())},
        {106, 107, Forma::Brancos, Vazio()},
        {108, 108, Forma::Brancos, Se(RemessaItau, Fixo("A"), Col("CARTEIRA_IMPRESSAO")), "CARTEIRA_IMPRESSAO"},
        {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
        {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
        {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
        {127, 139, Forma::Zeros,   Col("VALOR")},
        {140, 142, Forma::Zeros,   v2 ? Col("CODIGO_BANCO")
                                      : Se([](const LinhaRegistro& l) { return RemessaItau(l) || TituloBradesco(l); },
                                           Col("CODIGO_BANCO"), Fixo("246")),
                                   "CODIGO_BANCO"},
        {143, 147, Forma::Zeros,   Vazio()},
        {148, 149, Forma::Igual,   Fixo("01")},
        {150, 150, Forma::Igual,   Aceite()},
        {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
        {157, 158, Forma::Zeros,   v2 ? Col("INSTRUCAO_1") : Vazio(), "INSTRUCAO_1"},
        {159, 160, Forma::Zeros,   v2 ? Col("INSTRUCAO_2") : Vazio(), "INSTRUCAO_2"},
        {161, 173, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
        {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
        {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
        {193, 205, Forma::Zeros,   Vazio()},
        {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
        {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400()
        {352, 381, Forma::BrancosCortado, Se(ComSacador, Col("SACADOR_AVALISTA", kNome), Vazio())},
        {382, 391, Forma::Brancos, Vazio()},
        {392, 393, Forma::Zeros,   Col("DIAS_PROTESTO")},
        {394, 394, Forma::Zeros,   Se(RemessaItau, Fixo("1"), Col("MOEDA")), "MOEDA"},
        {395, 400, Forma::Zeros,   v2 ? Sequencia() : Col("SEQUENCIAL_LINHA"), "SEQUENCIAL_LINHA"},
    }).trocando(SacadoCnab400());
}

const LayoutRegistro kDetalheV1 = Detalhe(false);
const LayoutRegistro kDetalheV2 = Detalhe(true);

const LayoutRegistro kTrailerV1 = TrailerCnab400(ContagemTrailer::TotalLinhas);
const LayoutRegistro kTrailerV2 = TrailerCnab400(ContagemTrailer::Sequencia);

} // namespace

void gera_remessa_cobranca_abc_brasil(const GeracaoRemessa& r)
{
    TestaLayout(r, QStringLiteral("o Banco ABC Brasil"));
    GravaCnab400(r.nome_arquivo, *r.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalheV1, linha); }, kTrailerV1);
}

void gera_remessa_cobranca_abc_brasilv2(const GeracaoRemessa& r)
{
    TestaLayout(r, QStringLiteral("o Banco ABC Brasil"));
    GravaCnab400(r.nome_arquivo, *r.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(kDetalheV2, linha);
                     if (ComSacador(linha)) arquivo.grava(kRegistroAvalista, linha); // the company's address
                     if (ComNota(linha)) arquivo.grava(RegistroNota(VagasNota::EmZeros), linha);
                 },
                 kTrailerV2);
}

} // namespace tulva::cob::remessa

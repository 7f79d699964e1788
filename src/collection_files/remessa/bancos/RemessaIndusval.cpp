// Banco Indusval (bank 653), CNAB 400: a detail per title, numbered by the query's lines. The
// company's texts are trimmed and cut to their fields; the bank takes no discount (zeros at
// 174-192) and code "037" at 140-142, and a rebate calls for instruction "07".
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

bool ComAvalista(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; }
bool ComAbatimento(const LinhaRegistro& l) { return Numero(l, QStringLiteral("VALOR_ABATIMENTO")) > 0; }

const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
    {27,  46,  Forma::BrancosCortado, Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {47,  76,  Forma::BrancosCortado, Col("NOME_EMPRESA", kNome)},
    {77,  94,  Forma::Brancos,        Fixo("653BANCO INDUSVAL")},
    {95,  100, Forma::ZerosAparado,   Col("DATA_REMESSA")},
    {101, 389, Forma::Brancos,        Vazio()},
    {390, 394, Forma::ZerosAparado,   Col("NUMERO_REMESSA")},   // a sixth digit is refused, not dropped
    {395, 400, Forma::Igual,          Fixo("000001")},
});

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,          Fixo("1")},
    {2,   3,   Forma::Zeros,          Col("TIPO_INSCRICAO_EMPRESA")},
    {4,   17,  Forma::Zeros,          Col("INSCRICAO_EMPRESA")},
    {18,  37,  Forma::BrancosCortado, Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {38,  62,  Forma::Brancos,        Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  70,  Forma::Brancos,        Vazio()},
    {71,  82,  Forma::Zeros,          Col("NOSSO_NUMERO", Primeiros(12) | kMaiusculas)},
    {83,  92,  Forma::Brancos,        Vazio()},
    {93,  93,  Forma::Igual,          Fixo("2")},
    {94,  107, Forma::Brancos,        Vazio()},
    {108, 108, Forma::Igual,          Fixo("5")},
    {109, 110, Forma::Igual,          Fixo("01")},
    {111, 120, Forma::Brancos,        Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
    {121, 126, Forma::Zeros,          Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,          Col("VALOR")},
    {140, 142, Forma::Igual,          Fixo("037")},
    {143, 147, Forma::Zeros,          Vazio()},
    {148, 149, Forma::Igual,          Fixo("01")},
    {150, 150, Forma::Igual,          Aceite()},
    {151, 156, Forma::Zeros,          Col("DATA_EMISSAO")},
    {157, 158, Forma::Igual,          Se(ComAbatimento, Fixo("07"), Fixo("00")), "VALOR_ABATIMENTO"},
    {159, 160, Forma::Igual,          Fixo("00")},
    {161, 173, Forma::Zeros,          Col("PORCENTAGEM_MORA_DIARIA")},
    {174, 205, Forma::Zeros,          Vazio()},   // no discount date or amount, whatever the title's
    {206, 218, Forma::Zeros,          Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos,        Vazio()},   // the payer: SacadoCnab400(NomeSacado::Quarenta)
    {352, 391, Forma::BrancosCortado, Se(ComAvalista, Col("SACADOR_AVALISTA", kNome), Vazio()), "SACADOR_AVALISTA"},
    {392, 393, Forma::Zeros,          Col("DIAS_PROTESTO")},
    {394, 394, Forma::Igual,          Fixo("1")},
    {395, 400, Forma::ZerosAparado,   Col("SEQUENCIAL_LINHA")},
}).trocando(SacadoCnab400(NomeSacado::Quarenta));

} // namespace

void gera_remessa_cobranca_indusval(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco Indusval"));
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalhe, linha); },
                 TrailerCnab400(ContagemTrailer::TotalLinhas));
}

} // namespace tulva::cob::remessa

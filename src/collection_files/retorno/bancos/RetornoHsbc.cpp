// HSBC (399) CNAB 400 return importer: its account number at 25-35 and one reason code at 302-303,
// explained under occurrence 6 only.
#include "collection_files/retorno/RetornoCnab400.h"

namespace tulva::cob::retorno {

namespace {

// Rejections and the channels of a liquidation alike, read under occurrence 6 only.
constexpr MotivoTranscrito kMotivos[] = {
#include "RetornoHsbcMotivos.inc"
};

const MembroCnab400& Hsbc()
{
    static const MembroCnab400 membro = [] {
        MembroCnab400 m;
        m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_hsbc");
        m.leituraDetalhe = {
            {"NUMERO_CONTA",      25,  35,  numero(SeInvalido::Zero)},
            {"SEU_NUMERO",        38,  62,  aparado()},
            {"CHAVE_CONTA",       38,  47,  numero(SeInvalido::Zero)},
            {"CHAVE_TITULO",      48,  62,  numero(SeInvalido::Zero)},
            {"NOSSO_NUMERO",      63,  73,  aparado()},
            {"CODIGO_OCORRENCIA", 109, 110, numero(SeInvalido::Zero)},
            {"DATA_MOVIMENTO",    111, 116, data("ddMMyy")},
            {"DATA_CREDITO",      111, 116, data("ddMMyy")}, // credited on the occurrence's date
            {"VALOR_DESPESA",     176, 188, centavos()},
            {"VALOR_PAGO",        254, 266, centavos()},
            {"MOTIVOS",           302, 303, texto()},
            {"LINHA",             395, 400, numero(SeInvalido::Zero)},
        };
        m.motivos = TabelaMotivosDe(6, kMotivos);
        m.textoMotivos = [](const ItemLido& i, const TabelaMotivos& tabela) {
            return TextoMotivoUnico(i.texto(QStringLiteral("MOTIVOS")), int(i.numero(QStringLiteral("CODIGO_OCORRENCIA"))),
                                    tabela).left(500);
        };
        // The account is looked up with "0" as the company's identification at the bank.
        m.antes = [](ImportacaoRetorno& f, const ArquivoRetorno&) {
            f.valoresArquivo.insert(QStringLiteral("IDENTIFICACAO_EMPRESA_BANCO"), QStringLiteral("0"));
        };
        return m;
    }();
    return membro;
}

} // namespace

void importa_retorno_cobranca_hsbc(ImportacaoRetorno& f) { ImportaRetorno(f, ImportadorCnab400(Hsbc())); }

} // namespace tulva::cob::retorno

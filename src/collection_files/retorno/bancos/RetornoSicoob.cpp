// Sicoob (756) return importer: CNAB 240 segments T and U, or CNAB 400 details.
#include "collection_files/retorno/bancos/RetornoSicoob.h"

#include "collection_files/retorno/RetornoCnab240.h"
#include "collection_files/retorno/RetornoCobranca.h"
#include "platform/Abort.h"
#include "platform/DatabaseError.h"

namespace tulva::cob::retorno {

namespace {

constexpr int kSicoob = 756;

// This importer reads Sicoob files only, whatever bank the configuration names it for: once the
// file's bank was found to be the return's, that bank must be Sicoob.
void verificaSicoob(const QString& bancoArquivo, double bancoRetorno)
{
    if (bancoRetorno != kSicoob)
        throw platform::Error(
            QStringLiteral("O arquivo de retorno é do banco %1, e não do Sicoob (756)!").arg(bancoArquivo));
}

// CNAB 400: header "02" (a return, not a remittance) with the bank at 77-79, details "1",
// trailer "9".
void verificaCabecalho400(const QString& cabecalho, double bancoRetorno)
{
    if (CampoRetorno(cabecalho, 1, 2) != u"02")
        throw platform::Error(QStringLiteral("O arquivo não é um retorno CNAB 400: a primeira linha não é o "
                                             "cabeçalho do arquivo."));
    VerificaBancoArquivo(CampoRetorno(cabecalho, 77, 79), bancoRetorno);
    verificaSicoob(CampoRetorno(cabecalho, 77, 79), bancoRetorno);
}

void leDetalhes400(ImportacaoRetorno& f, const ArquivoRetorno& arquivo)
{
    QString dataArquivo;
    arquivo.percorre([&](const QString& linha, int linhaArquivo) {
        if (f.ProgressaoImportacao) f.ProgressaoImportacao(linhaArquivo, arquivo.linhas());
        if (CampoRetorno(linha, 1, 2) == u"02") {
            dataArquivo = CampoRetorno(linha, 95, 100);
            return;
        }
        if (linha.left(1) != u"1") return;
        const qsizetype posicao = qsizetype(f.itens.size());
        try {
            ItemRetorno& item = f.NovoItem();
            // The seu número the writer sent: the account key (10 digits), then the title key (15).
            const QString referencia = CampoRetorno(linha, 38, 62);
            item["SEU_NUMERO"] = referencia;
            const QString nossoNumero = CampoRetorno(linha, 63, 73);
            item["NOSSO_NUMERO"] = nossoNumero;
            QString foraDoRetorno;
            const double chaveTitulo = f.LocalizaSequencialTitulo(
                kSicoob, NumeroRetorno(CampoRetorno(linha, 48, 62)), nossoNumero, 0, &foraDoRetorno);
            item["SEQUENCIAL_TITULO_RECEBER"] = chaveTitulo;
            double chaveConta = NumeroRetorno(CampoRetorno(linha, 38, 47));
            double contaOriginal = 0;
            double cobrancaCaucionada = 0;
            f.LocalizaChaveConta(kSicoob, NumeroRetorno(CampoRetorno(linha, 32, 37)), referencia, chaveTitulo,
                                 chaveConta, contaOriginal, cobrancaCaucionada, 0);
            item["SEQUENCIAL_CONTA_CORRENTE"] = chaveConta;
            item["SEQUENCIAL_CONTA_ORIGINAL"] = contaOriginal;
            const int ocorrencia = int(NumeroRetorno(CampoRetorno(linha, 109, 110)));
            item["CODIGO_OCORRENCIA"] = ocorrencia;
            item["DATA_MOVIMENTO"] = DataRetorno(CampoRetorno(linha, 111, 116));
            item["VALOR_DESPESA"] = ValorRetorno(CampoRetorno(linha, 189, 201));
            item["VALOR_PAGO"] = ValorRetorno(CampoRetorno(linha, 254, 266));
            item["DATA_CREDITO"] = DataRetorno(CampoRetorno(linha, 176, 181));
            if (cobrancaCaucionada == 1) CreditoCobrancaCaucionada(item, dataArquivo);
            item["MOTIVO_REJEICAO"] = QVariant();
            // The record's own sequence number, as the bank numbered it.
            item["LINHA"] = NumeroRetorno(CampoRetorno(linha, 395, 400));
            f.BuscaDadosTitulo(item, chaveConta, contaOriginal, chaveTitulo);
            if (!foraDoRetorno.isEmpty()) item["OBS_IMPORTACAO"] = foraDoRetorno;
            item["EXECUTA_RET_INSTRUCAO"] = 1;
            if (f.BuscaInstrucaoBancoLiquida(ocorrencia, kSicoob) > 0) item["EXECUTA_MOV_BANCARIO"] = 1;
        } catch (const platform::Abort&) {
            f.itens.resize(posicao);
            f.RecusaRegistro(linhaArquivo, QStringLiteral("Registro de detalhe recusado."));
        } catch (const std::exception& e) {
            f.itens.resize(posicao);
            f.RecusaRegistro(linhaArquivo, QString::fromUtf8(e.what()));
        }
    });
}

} // namespace

void importa_retorno_cobranca_sicoob(ImportacaoRetorno& f)
{
    if (!f.NomeArquivoPadraoBanco(kSicoob, f.ArquivoImportado)) {
        ExibeMensagem(QStringLiteral("Nome do arquivo fora do padrão para o Banco do Sicoob.\rVerifique os prefixos e "
                                     "extensões de retorno, cadastrados no Banco."),
                      TtipoMensagem::alerta);
        platform::abortSilently();
    }
    // A layout this importer does not read is refused, so that the return keeps the items it has
    // instead of taking an empty file's.
    if (f.rgLayout != 0 && f.rgLayout != 1) {
        ExibeMensagem(QStringLiteral("Layout não disponível para o Banco informado."), TtipoMensagem::alerta);
        platform::abortSilently();
    }
    const ArquivoRetorno arquivo(f.ArquivoImportado, f.rgLayout == 0 ? 240 : 400);
    // A file of another layout or of another bank is refused before anything is read from it.
    if (f.rgLayout == 0) {
        VerificaCabecalhoCnab240(arquivo.primeira(), f.codigo_banco);
        verificaSicoob(CampoRetorno(arquivo.primeira(), 1, 3), f.codigo_banco);
    } else {
        verificaCabecalho400(arquivo.primeira(), f.codigo_banco);
    }
    if (f.ProgressaoImportacao) f.ProgressaoImportacao(0, arquivo.linhas());

    if (f.rgLayout == 0) {
        SegmentosCnab240 regras;
        regras.banco = kSicoob;
        // Liquidation (6), write-off (9) and liquidation after write-off (17) settle the title.
        regras.liquidaNoT = {6, 9, 17};
        regras.liquidaNoU = {6, 9, 17};
        LeSegmentosCnab240(f, arquivo, regras);
    } else {
        leDetalhes400(f, arquivo);
    }
}

} // namespace tulva::cob::retorno

// FEBRABAN CNAB 240 return importer: each title's segment T and segment U become one item.
#include "collection_files/retorno/RetornoCnab240.h"

#include "collection_files/retorno/RetornoCobranca.h"
#include "platform/Abort.h"
#include "platform/DatabaseError.h"

namespace tulva::cob::retorno {

void VerificaCabecalhoCnab240(const QString& cabecalho, double bancoRetorno)
{
    if (CampoRetorno(cabecalho, 4, 7) != u"0000" || CampoRetorno(cabecalho, 8, 8) != u"0")
        throw platform::Error(QStringLiteral("O arquivo não é um retorno CNAB 240: a primeira linha não é o "
                                             "cabeçalho do arquivo."));
    VerificaBancoArquivo(CampoRetorno(cabecalho, 1, 3), bancoRetorno);
}

void LeSegmentosCnab240(ImportacaoRetorno& f, const ArquivoRetorno& arquivo, const SegmentosCnab240& regras)
{
    QString creditoLote;
    int contaT = 0;
    // The item of the last segment T, while the next detail may still be its segment U; -1 once
    // that T failed or its U was read, so that a U never lands on another title's item.
    qsizetype itemT = -1;
    double cobrancaCaucionada = 0;
    arquivo.percorre([&](const QString& linha, int linhaArquivo) {
        if (f.ProgressaoImportacao) f.ProgressaoImportacao(linhaArquivo, arquivo.linhas());
        const QString tipo = CampoRetorno(linha, 8, 8);
        if (tipo == u"1") {
            creditoLote = CampoRetorno(linha, 200, 207);
            return;
        }
        if (tipo != u"3") return;
        const QString segmento = linha.mid(13, 1);
        if (segmento == u"T") {
            ++contaT;
            itemT = -1;
            const qsizetype posicao = qsizetype(f.itens.size());
            try {
                ItemRetorno& item = f.NovoItem();
                const QString referencia = CampoRetorno(linha, 106, 130);
                item["SEU_NUMERO"] = referencia;
                double chaveTitulo = NumeroRetorno(CampoRetorno(linha, 116, 130));
                const QString nossoNumero = CampoRetorno(linha, regras.nossoNumeroDe, regras.nossoNumeroAte);
                item["NOSSO_NUMERO"] = nossoNumero;
                QString foraDoRetorno;
                chaveTitulo = f.LocalizaSequencialTitulo(regras.banco, chaveTitulo, nossoNumero, 0, &foraDoRetorno);
                item["SEQUENCIAL_TITULO_RECEBER"] = chaveTitulo;
                double chaveConta = NumeroRetorno(CampoRetorno(linha, 106, 115));
                const double numeroConta = NumeroRetorno(CampoRetorno(linha, regras.contaDe, regras.contaAte));
                double contaOriginal = 0;
                cobrancaCaucionada = 0;
                f.LocalizaChaveConta(regras.banco, numeroConta, referencia, chaveTitulo, chaveConta, contaOriginal,
                                     cobrancaCaucionada, 0);
                item["SEQUENCIAL_CONTA_CORRENTE"] = chaveConta;
                item["SEQUENCIAL_CONTA_ORIGINAL"] = contaOriginal;
                const int ocorrencia = int(NumeroRetorno(CampoRetorno(linha, 16, 17)));
                item["CODIGO_OCORRENCIA"] = ocorrencia;
                item["LINHA"] = contaT;
                f.BuscaDadosTitulo(item, chaveConta, contaOriginal, chaveTitulo);
                if (!foraDoRetorno.isEmpty()) item["OBS_IMPORTACAO"] = foraDoRetorno;
                item["EXECUTA_RET_INSTRUCAO"] = 1;
                if (regras.liquidaNoT.contains(ocorrencia)) item["EXECUTA_MOV_BANCARIO"] = 1;
                itemT = posicao;
            } catch (const platform::Abort&) {
                f.itens.resize(posicao);
                f.RecusaRegistro(linhaArquivo, QStringLiteral("Segmento T recusado."));
            } catch (const std::exception& e) {
                f.itens.resize(posicao);
                f.RecusaRegistro(linhaArquivo, QString::fromUtf8(e.what()));
            }
        } else if (segmento == u"U") {
            if (itemT < 0) {
                f.RecusaRegistro(linhaArquivo, QStringLiteral("Segmento U sem o segmento T do seu título."));
                return;
            }
            ItemRetorno anterior = f.itens[itemT];
            try {
                ItemRetorno& item = f.itens[itemT];
                item["DATA_MOVIMENTO"] = DataRetorno(CampoRetorno(linha, 138, 145));
                item["VALOR_DESPESA"] = ValorRetorno(CampoRetorno(linha, 108, 122));
                item["VALOR_PAGO"] = ValorRetorno(CampoRetorno(linha, 78, 92));
                item["DATA_CREDITO"] = DataRetorno(CampoRetorno(linha, 146, 153));
                if (cobrancaCaucionada == 1) CreditoCobrancaCaucionada(item, creditoLote);
                item["MOTIVO_REJEICAO"] = QVariant();
                item["LINHA"] = contaT;
                const QString obs = item.texto("OBS_IMPORTACAO");
                f.BuscaDadosTitulo(item, item.numero("SEQUENCIAL_CONTA_CORRENTE"), item.numero("SEQUENCIAL_CONTA_ORIGINAL"),
                                   item.numero("SEQUENCIAL_TITULO_RECEBER"));
                if (obs.contains(u"não pertence")) item["OBS_IMPORTACAO"] = obs;
                item["EXECUTA_RET_INSTRUCAO"] = 1;
                if (regras.liquidaNoU.contains(int(item.numero("CODIGO_OCORRENCIA")))) item["EXECUTA_MOV_BANCARIO"] = 1;
                itemT = -1;
            } catch (const platform::Abort&) {
                f.itens[itemT] = anterior;
                f.RecusaRegistro(linhaArquivo, QStringLiteral("Segmento U recusado."));
                itemT = -1;
            } catch (const std::exception& e) {
                f.itens[itemT] = anterior;
                f.RecusaRegistro(linhaArquivo, QString::fromUtf8(e.what()));
                itemT = -1;
            }
        } else {
            f.RecusaRegistro(linhaArquivo, QStringLiteral("Segmento \"%1\" desconhecido.").arg(segmento));
        }
    });
}

void importa_retorno_cobranca_cnab240(ImportacaoRetorno& f)
{
    const int banco = int(f.codigo_banco);
    if (!f.NomeArquivoPadraoBanco(f.codigo_banco, f.ArquivoImportado)) {
        ExibeMensagem(QStringLiteral("Nome do arquivo fora do padrão para o Banco %1.\rVerifique os prefixos e extensões "
                                     "de retorno, cadastrados no Banco.").arg(banco),
                      TtipoMensagem::alerta);
        platform::abortSilently();
    }
    // A layout this importer does not read is refused, so that the return keeps the items it has
    // instead of taking an empty file's.
    if (f.rgLayout != 0 && f.rgLayout != 1) {
        ExibeMensagem(QStringLiteral("Layout não disponível para o Banco informado."), TtipoMensagem::alerta);
        platform::abortSilently();
    }
    const ArquivoRetorno arquivo(f.ArquivoImportado, 240);
    // A file of another layout or of another bank is refused before anything is read from it.
    VerificaCabecalhoCnab240(arquivo.primeira(), f.codigo_banco);
    if (f.ProgressaoImportacao) f.ProgressaoImportacao(0, arquivo.linhas());

    SegmentosCnab240 regras;
    regras.banco = f.codigo_banco;
    if (f.rgLayout == 1) {
        regras.nossoNumeroDe = 47;
    } else if (banco == 341) {
        regras.nossoNumeroDe = 41;
        regras.nossoNumeroAte = 49;
    }
    if (banco == 341) {
        regras.contaDe = 31;
        regras.liquidaNoT = {6, 8, 9, 10, 17, 25, 32};
    }
    regras.liquidaNoU = {6, 9, 17, 25};
    LeSegmentosCnab240(f, arquivo, regras);
}

} // namespace tulva::cob::retorno

// The boleto web API's return: the upload, the reading of its reconciliation, the removal of items.
#include "collection_files/retorno/ConsultaPlugBoleto.h"

#include "boleto_web/RetornoPlugBoleto.h"
#include "collection_files/retorno/RetornoCobranca.h"
#include "frame/ClausulaIn.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

#include <QFile>

namespace tulva::cob::retorno {

namespace {

// The return, held until the caller's transaction ends; a processed or ignored one is refused.
RetornoAtual retornoAberto(platform::Connection& banco, double sequencialRetorno)
{
    const QVariant situacao = banco.scalar(QStringLiteral(
        "SELECT coalesce(situacao_plugboleto, '') FROM tulva_fin.retorno WHERE sequencial_retorno = :r FOR UPDATE"),
                                           {{QStringLiteral("r"), sequencialRetorno}});
    const RetornoAtual ret = LeRetorno(banco, sequencialRetorno);
    if (ret.processado > 0 || ret.excluido > 0 || situacao.toString() == u"Processado")
        throw platform::Error(QStringLiteral("ATENÇÃO: Não é possível alterar um retorno já processado!"));
    return ret;
}

void excluiItens(platform::Connection& banco, double sequencialRetorno)
{
    banco.execute(QStringLiteral("DELETE FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :r"),
                  {{QStringLiteral("r"), sequencialRetorno}});
}

} // namespace

void ImportaRetornoPlugBoleto(boleto_web::ClientePlugBoleto& cliente, platform::Connection& banco, double sequencialRetorno,
                              const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo, f.errorString()));
    const QByteArray conteudo = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw platform::Error(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo, f.errorString()));
    f.close();
    // Checked before the file is sent, and again with the return held while the protocol is stored.
    {
        platform::Transaction leitura(banco);
        retornoAberto(banco, sequencialRetorno);
        leitura.commit();
    }
    boleto_web::PlugBoletoEnviaRetorno(cliente, banco, qint64(sequencialRetorno), conteudo, [&] {
        retornoAberto(banco, sequencialRetorno);
        excluiItens(banco, sequencialRetorno);
    });
}

bool RetornoEnviadoPlugBoleto(platform::Connection& banco, double sequencialRetorno)
{
    return !boleto_web::PlugBoletoTokenRetorno(banco, qint64(sequencialRetorno)).isEmpty();
}

bool TokenRetornoPlugBoletoConfere(platform::Connection& banco, double sequencialRetorno, const QString& token)
{
    return !banco.scalar(QStringLiteral("SELECT 1 FROM TULVA_FIN.RETORNO WHERE TOKEN_RETORNO_PLUGBOLETO = :token "
                                        "AND SEQUENCIAL_RETORNO = :retorno"),
                         {{QStringLiteral("token"), token}, {QStringLiteral("retorno"), sequencialRetorno}})
                .isNull();
}

int ConsultaRetornoPlugBoleto(boleto_web::ClientePlugBoleto& cliente, platform::Connection& banco, double sequencialRetorno,
                              const QString& arquivoImportado)
{
    platform::Transaction consulta(banco);
    const RetornoAtual ret = retornoAberto(banco, sequencialRetorno);
    if (!RetornoEnviadoPlugBoleto(banco, sequencialRetorno))
        throw platform::Error(QStringLiteral("Arquivo de Retorno não foi Importado, Verifique!"));
    // The reading replaces every item of the return, those it reconciled before included: what it
    // stores is the return's whole list, never added to an earlier one.
    excluiItens(banco, sequencialRetorno);
    boleto_web::RetornoPlugBoleto retorno;
    retorno.sequencialRetorno = qint64(sequencialRetorno);
    retorno.codigoEmpresa = int(ret.codigoEmpresa);
    retorno.codigoBanco = int(ret.codigoBanco);
    retorno.sequencialContaCorrente = qint64(ret.sequencialContaCorrente);
    boleto_web::PlugBoletoConsultaRetorno(cliente, banco, retorno);
    const platform::Params doRetorno{{QStringLiteral("r"), sequencialRetorno}};
    const int itens = banco.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :r"),
                                   doRetorno)
                          .toInt();
    // Every title and line the service gives is an item: none means it gave nothing, and said why.
    if (itens == 0) {
        consulta.rollback();
        return 0;
    }
    // A reading after the window was opened again names no file: the log keeps the one it has.
    QString arquivo = arquivoImportado;
    if (arquivo.isEmpty())
        arquivo = banco.scalar(QStringLiteral("SELECT arquivo FROM tulva_fin.log_retorno WHERE sequencial_retorno = :r "
                                              "ORDER BY id_log_retorno LIMIT 1"),
                               doRetorno)
                      .toString();
    GravaLogImportacaoRetorno(banco, sequencialRetorno, arquivo, itens);
    consulta.commit();
    return itens;
}

int ExcluiArquivoRetornoSelecionados(platform::Connection& banco, double sequencialRetorno, const QList<double>& itens)
{
    platform::Transaction exclusao(banco);
    retornoAberto(banco, sequencialRetorno);
    frame::LimpaClausulaIn(banco, 22);
    QVariantList chaves;
    for (double id : itens) chaves << id;
    frame::GravaClausulaInNumeros(banco, 22, chaves);
    // Only items of this return: a key handed over for another return is never deleted here.
    const int excluidos = int(banco.execute(QStringLiteral(R"(
        DELETE FROM TULVA_FIN.ARQUIVO_RETORNO
         WHERE SEQUENCIAL_RETORNO = :r
           AND ID_ARQUIVO_RETORNO IN (SELECT NUMERO FROM TULVA.CLAUSULA_IN WHERE CHAVE = 22))"),
                                            {{QStringLiteral("r"), sequencialRetorno}}));
    exclusao.commit();
    return excluidos;
}

} // namespace tulva::cob::retorno

// The writer contract: running a configured writer, its refusal, and the field formatting routines.
#include "collection_files/remessa/ContratoRemessa.h"

#include "frame/RotinaConfigurada.h"
#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Field.h"

#include <QDate>
#include <QFile>

#include <sys/stat.h>

namespace tulva::cob::remessa {

namespace {

ino_t inode(const QString& caminho)
{
    struct stat st {};
    return ::stat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

const GeracaoRemessa& GeracaoDoEscritor(void* endereco) { return **static_cast<GeracaoRemessa* const*>(endereco); }

QString FormataCampo(const QString& Dado, QChar tipoDado, int qtdPosicoes, bool cortar)
{
    qsizetype i = 0, j = Dado.size();
    while (i < j && Dado[i].unicode() <= 32) ++i;
    while (j > i && Dado[j - 1].unicode() <= 32) --j;
    QString texto = Dado.mid(i, j - i);
    const qsizetype falta = qMax<qsizetype>(0, qtdPosicoes - texto.size());
    if (tipoDado == u'A') texto += QString(falta, u' ');
    else if (tipoDado == u'N') texto.prepend(QString(falta, u'0'));
    if (cortar) texto = qtdPosicoes > 0 ? texto.left(qtdPosicoes) : QString();
    return texto;
}

void RecusaLayout(const QString& mensagem) { throw RemessaRecusada(mensagem); }

bool ExecutaRotinaRemessa(GeracaoRemessa& geracao) { return ExecutaRotinaRemessa(geracao, platform::exportTable()); }

bool ExecutaRotinaRemessa(GeracaoRemessa& geracao, platform::ExportTable tabela)
{
    QString nome;
    if (geracao.Q_Banco && geracao.Q_Banco->active() && !geracao.Q_Banco->isEmpty()) {
        const platform::Field& campo = geracao.Q_Banco->field(QStringLiteral("REMESSA_COBRANCA_ELETRONICA"));
        if (!campo.isNull()) nome = campo.asString();
    }
    // A writer that refuses used to return normally and leave an empty file that was then
    // recorded as sent. Writers now write through ArquivoBanco, which puts the file in
    // place only when it is complete (a rename, so a new inode), so "written" means: the call
    // returned and a new file stands at the path.
    const ino_t antes = inode(geracao.nome_arquivo);
    try {
        GeracaoRemessa* const endereco = &geracao;
        frame::ChamaRotinaConfigurada(tabela, nome, platform::ExportKind::RemessaCobranca,
                                      const_cast<GeracaoRemessa**>(&endereco));
    } catch (const frame::ErroCarregandoDll&) {
        ExibeMensagem(kArquivoNaoGerado, TtipoMensagem::erro);
        return false;
    } catch (const RemessaRecusada& recusa) {
        ExibeMensagem(QString::fromUtf8(recusa.what()), TtipoMensagem::erro);
        return false;
    }
    // A writer that returns without having put a new file in place (it only complained, or
    // wrote nothing at all) generated nothing: said as the failure to generate, so that the
    // generation never ends without a word.
    const ino_t depois = inode(geracao.nome_arquivo);
    if (depois == 0 || depois == antes) {
        ExibeMensagem(kArquivoNaoGerado, TtipoMensagem::erro);
        return false;
    }
    ExibeMensagem(QStringLiteral("Processo de Geração do Arquivo concluído!"), TtipoMensagem::informacao);
    return true;
}

void RegistraArquivoRemessa(platform::Connection& banco, double sequencialRemessa, const QString& nomeArquivo)
{
    banco.execute(QStringLiteral(R"(
        UPDATE /*PRG# 7572*/ tulva_fin.remessa
           SET nome_arquivo = :nome, usuario = tulva.usuario_banco(), data_envio = :dia
         WHERE sequencial_remessa = :remessa)"),
        {{QStringLiteral("nome"), nomeArquivo}, {QStringLiteral("dia"), QDate::currentDate()},
         {QStringLiteral("remessa"), sequencialRemessa}});
}

} // namespace tulva::cob::remessa

// A bank file being written: Windows-1252 records ended by CR LF, renamed into place when concluded.
#include "bank_files/ArquivoBanco.h"

#include "platform/Ansi.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace tulva::bank_files {

ArquivoBanco::ArquivoBanco(const QString& caminho, int largura) : ArquivoBanco(caminho, {largura}) {}

ArquivoBanco::ArquivoBanco(const QString& caminho, std::initializer_list<int> larguras)
    : ArquivoBanco(caminho, std::vector<int>(larguras))
{
}

ArquivoBanco::ArquivoBanco(const QString& caminho, std::vector<int> larguras)
    : caminho_(caminho), larguras_(std::move(larguras))
{
    const QFileInfo alvo(caminho);
    if (caminho.trimmed().isEmpty() || !alvo.dir().exists())
        throw platform::Error(QStringLiteral("Diretório do arquivo de remessa inexistente: %1").arg(alvo.absolutePath()));
    const QString nomeTemporario = alvo.dir().filePath(
        QStringLiteral(".%1.%2.tmp").arg(alvo.fileName()).arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
    nomeTemporario_ = nomeTemporario;
    temporario_ = std::make_unique<QFile>(nomeTemporario);
    if (!temporario_->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw platform::Error(QStringLiteral("Não foi possível criar o arquivo de remessa %1: %2")
                                  .arg(caminho, temporario_->errorString()));
}

ArquivoBanco::~ArquivoBanco()
{
    if (!concluido_ && temporario_) {
        temporario_->close();
        QFile::remove(nomeTemporario_);
    }
}

int ArquivoBanco::grava(const LayoutRegistro& layout, LinhaRegistro linha)
{
    if (linha.numero <= 0) linha.numero = proximoNumero();
    layout.monta(registro_, linha);
    return gravaTexto(registro_, layout.nome());
}

int ArquivoBanco::gravaTexto(const QString& registro, const QString& descricao)
{
    if (concluido_ || fechado_) throw platform::Error(QStringLiteral("Arquivo de remessa já concluído"));
    VerificaLargura(registro, larguras_, descricao, registros_ + 1);
    bytes_.truncate(0);
    AcrescentaRegistro(bytes_, registro);
    if (temporario_->write(bytes_) != bytes_.size())
        throw platform::Error(QStringLiteral("Falha ao gravar o arquivo de remessa %1: %2").arg(caminho_, temporario_->errorString()));
    return ++registros_;
}

int ArquivoBanco::grava(const RegistrosBanco& registros)
{
    if (concluido_ || fechado_) throw platform::Error(QStringLiteral("Arquivo de remessa já concluído"));
    for (int l : registros.larguras())
        if (std::find(larguras_.begin(), larguras_.end(), l) == larguras_.end())
            throw ArquivoRecusado(QStringLiteral("Registros de %1 posições não cabem no arquivo %2.").arg(l).arg(caminho_));
    if (temporario_->write(registros.bytes()) != registros.bytes().size())
        throw platform::Error(QStringLiteral("Falha ao gravar o arquivo de remessa %1: %2").arg(caminho_, temporario_->errorString()));
    registros_ += registros.registros();
    return registros_;
}

int ArquivoBanco::acrescenta(QIODevice& registros, int quantos)
{
    if (concluido_ || fechado_) throw platform::Error(QStringLiteral("Arquivo de remessa já concluído"));
    QByteArray bloco;
    while (!registros.atEnd()) {
        bloco = registros.read(1 << 20);
        if (bloco.isEmpty()) throw platform::Error(QStringLiteral("Falha ao ler os registros do arquivo de remessa %1").arg(caminho_));
        if (temporario_->write(bloco) != bloco.size())
            throw platform::Error(QStringLiteral("Falha ao gravar o arquivo de remessa %1: %2").arg(caminho_, temporario_->errorString()));
    }
    registros_ += quantos;
    return registros_;
}

void ArquivoBanco::fecha()
{
    if (fechado_ || concluido_) return;
    if (!temporario_->flush())
        throw platform::Error(QStringLiteral("Falha ao gravar o arquivo de remessa %1: %2").arg(caminho_, temporario_->errorString()));
    temporario_->close();
    fechado_ = true;
}

const QString& ArquivoBanco::temporario() const { return nomeTemporario_; }

bool ArquivoBanco::concluiSemSubstituir()
{
    if (concluido_) return true;
    fecha();
    const QByteArray de = QFile::encodeName(nomeTemporario_), para = QFile::encodeName(caminho_);
    // The new name is linked to the file only when no entry has it (link(2) never replaces), then
    // the temporary name goes; renameat2's RENAME_NOREPLACE would do both in one call, but not
    // every file system takes it, and link is the older, universal form.
    if (::link(de.constData(), para.constData()) != 0) {
        if (errno == EEXIST) return false;
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo de remessa %1").arg(caminho_));
    }
    ::unlink(de.constData());
    concluido_ = true;
    return true;
}

void ArquivoBanco::conclui()
{
    if (concluido_) return;
    fecha();
    // rename(2) replaces an older file of the same name in one step.
    if (std::rename(QFile::encodeName(temporario_->fileName()).constData(), QFile::encodeName(caminho_).constData()) != 0)
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo de remessa %1").arg(caminho_));
    concluido_ = true;
}

} // namespace tulva::bank_files

// A bank file being written: Windows-1252 records ended by CR LF, renamed into place when concluded.
#include "bank_files/ArquivoBanco.h"

#include "platform/Ansi.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace tulva::bank_files {

ArquivoBanco::ArquivoBanco(const QString& caminho, int largura) : ArquivoBanco(caminho, {largura}) {}

ArquivoBanco::ArquivoBanco(const QString& caminho, std::initializer_list<int> larguras)
    : caminho_(caminho), larguras_(larguras)
{
    const QFileInfo alvo(caminho);
    if (caminho.trimmed().isEmpty() || !alvo.dir().exists())
        throw platform::Error(QStringLiteral("Diretório do arquivo de remessa inexistente: %1").arg(alvo.absolutePath()));
    const QString nomeTemporario = alvo.dir().filePath(
        QStringLiteral(".%1.%2.tmp").arg(alvo.fileName()).arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
    temporario_ = std::make_unique<QFile>(nomeTemporario);
    if (!temporario_->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw platform::Error(QStringLiteral("Não foi possível criar o arquivo de remessa %1: %2")
                                  .arg(caminho, temporario_->errorString()));
}

ArquivoBanco::~ArquivoBanco()
{
    if (!concluido_ && temporario_) {
        temporario_->close();
        temporario_->remove();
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
    if (concluido_) throw platform::Error(QStringLiteral("Arquivo de remessa já concluído"));
    if (std::find(larguras_.begin(), larguras_.end(), registro.size()) == larguras_.end()) {
        QStringList pedidas;
        for (int l : larguras_) pedidas << QString::number(l);
        throw ArquivoRecusado(QStringLiteral("O registro %1 (número %2) tem %3 posições; o arquivo pede %4.")
                                  .arg(descricao).arg(registros_ + 1).arg(registro.size()).arg(pedidas.join(QStringLiteral(" ou "))));
    }
    // The characters the code page shares with Latin-1 (ASCII, and 0xA0 to 0xFF) are their own
    // byte, which is all a record nearly always holds; any other record goes through toAnsi.
    const qsizetype n = registro.size();
    bytes_.resize(n + 2);
    char* b = bytes_.data();
    const char16_t* c = reinterpret_cast<const char16_t*>(registro.constData());
    qsizetype i = 0;
    for (; i < n && (c[i] < 0x80 || (c[i] >= 0xA0 && c[i] <= 0xFF)); ++i) b[i] = static_cast<char>(c[i]);
    if (i < n) bytes_ = platform::toAnsi(registro) + "\r\n";
    else {
        b[n] = '\r';
        b[n + 1] = '\n';
    }
    if (temporario_->write(bytes_) != bytes_.size())
        throw platform::Error(QStringLiteral("Falha ao gravar o arquivo de remessa %1: %2").arg(caminho_, temporario_->errorString()));
    return ++registros_;
}

void ArquivoBanco::conclui()
{
    if (concluido_) return;
    if (!temporario_->flush())
        throw platform::Error(QStringLiteral("Falha ao gravar o arquivo de remessa %1: %2").arg(caminho_, temporario_->errorString()));
    temporario_->close();
    // rename(2) replaces an older file of the same name in one step.
    if (std::rename(QFile::encodeName(temporario_->fileName()).constData(), QFile::encodeName(caminho_).constData()) != 0)
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo de remessa %1").arg(caminho_));
    concluido_ = true;
}

} // namespace tulva::bank_files

// The CNAB 240 frame: FEBRABAN's file header and trailer, and the batches' numbering and counts.
#include "bank_files/Cnab240.h"

#include "bank_files/ArquivoBanco.h"
#include "platform/Error.h"

#include <QTemporaryFile>

namespace tulva::bank_files {

LayoutRegistro HeaderArquivoCnab240(const ValoresHeaderArquivo240& v)
{
    return LayoutRegistro("header de arquivo", {
        {1,   3,   Forma::Zeros,   v.banco},
        {4,   7,   Forma::Igual,   Fixo("0000")},
        {8,   8,   Forma::Igual,   Fixo("0")},
        {9,   17,  Forma::Brancos, Vazio()},
        {18,  18,  Forma::Zeros,   v.tipoInscricao},
        {19,  32,  Forma::Zeros,   v.inscricao},
        {33,  52,  Forma::Brancos, v.convenio},
        {53,  57,  Forma::Zeros,   v.agencia},
        {58,  58,  Forma::Brancos, v.digitoAgencia},
        {59,  70,  Forma::Zeros,   v.conta},
        {71,  71,  Forma::Brancos, v.digitoConta},
        {72,  72,  Forma::Brancos, v.digitoAgenciaConta},
        {73,  102, Forma::Brancos, v.nomeEmpresa},
        {103, 132, Forma::Brancos, v.nomeBanco},
        {133, 142, Forma::Brancos, Vazio()},
        {143, 143, Forma::Igual,   Fixo("1")},   // remittance
        {144, 157, Forma::Zeros,   v.dataHora},
        {158, 163, Forma::Zeros,   v.numero},
        {164, 166, Forma::Zeros,   v.versao},
        {167, 171, Forma::Zeros,   v.densidade},
        {172, 240, Forma::Brancos, Vazio()},
    });
}

LayoutRegistro TrailerArquivoCnab240(Valor banco, Valor lotes)
{
    return LayoutRegistro("trailer de arquivo", {
        {1,   3,   Forma::Zeros,   std::move(banco)},
        {4,   7,   Forma::Igual,   Fixo("9999")},
        {8,   8,   Forma::Igual,   Fixo("9")},
        {9,   17,  Forma::Brancos, Vazio()},
        {18,  23,  Forma::Zeros,   std::move(lotes), "quantidade de lotes do arquivo"},
        {24,  29,  Forma::Zeros,   Sequencia(), "quantidade de registros do arquivo"},
        {30,  35,  Forma::Zeros,   Vazio()},   // accounts reconciled
        {36,  240, Forma::Brancos, Vazio()},
    });
}

LoteCnab240::LoteCnab240(int numero, int largura) : numero_(numero), registros_(largura), largura_(largura) {}

LoteCnab240::~LoteCnab240() = default;

int LoteCnab240::segmento(const LayoutRegistro& layout, LinhaRegistro linha)
{
    if (fechado_) throw platform::Error(QStringLiteral("Lote %1 do arquivo já fechado").arg(numero_));
    linha.numero = segmentos_ + 1;
    guarda(layout, std::move(linha));
    return ++segmentos_;
}

void LoteCnab240::guarda(const LayoutRegistro& layout, LinhaRegistro linha)
{
    if (direto_) {
        destino_->grava(layout, std::move(linha));
        ++gravados_;
        return;
    }
    registros_.grava(layout, std::move(linha));
    if (destino_ && registros_.bytes().size() > kApartadosEmMemoria) aparta();
}

void LoteCnab240::aparta()
{
    const auto falha = [this] {
        return platform::Error(QStringLiteral("Não foi possível guardar os registros do lote %1 do arquivo: %2")
                                   .arg(numero_).arg(apartado_->errorString()));
    };
    if (!apartado_) {
        apartado_ = std::make_unique<QTemporaryFile>();
        if (!apartado_->open()) throw falha();
    }
    if (apartado_->write(registros_.bytes()) != registros_.bytes().size()) throw falha();
    apartados_ += registros_.registros();
    registros_ = RegistrosBanco(largura_);
}

void LoteCnab240::passaAoArquivo()
{
    if (apartado_) {
        if (!apartado_->flush() || !apartado_->seek(0))
            throw platform::Error(QStringLiteral("Não foi possível ler os registros do lote %1 do arquivo").arg(numero_));
        destino_->acrescenta(*apartado_, apartados_);
        gravados_ += apartados_;
        apartados_ = 0;
        apartado_.reset();
    }
    if (registros_.registros() > 0) {
        destino_->grava(registros_);
        gravados_ += registros_.registros();
        registros_ = RegistrosBanco(largura_);
    }
    direto_ = true;
}

void ArquivoCnab240::headerArquivo(const LayoutRegistro& layout, LinhaRegistro linha)
{
    if (total_ != 0) throw platform::Error(QStringLiteral("O header do arquivo é o seu primeiro registro"));
    linha.numero = 1;
    if (destino_) destino_->grava(layout, std::move(linha));
    else arquivo_.grava(layout, std::move(linha));
    ++total_;
    ++controle_;
}

LoteCnab240& ArquivoCnab240::abreLote(const LayoutRegistro& header, LinhaRegistro linha)
{
    LoteCnab240& lote = lotes_.emplace_back(lotes() + 1, largura_);
    lote.destino_ = destino_;
    // Straight into the file when no batch before it is still open.
    lote.direto_ = destino_ && fechados_ == lotes() - 1;
    // A batch's records count from its header.
    linha.numero = 1;
    lote.guarda(header, std::move(linha));
    ++controle_;
    return lote;
}

void ArquivoCnab240::fechaLote(LoteCnab240& lote, const LayoutRegistro& trailer, LinhaRegistro linha)
{
    if (fechados_ >= lotes() || &lotes_[fechados_] != &lote)
        throw platform::Error(QStringLiteral("Os lotes do arquivo fecham na ordem em que foram abertos"));
    linha.numero = lote.registros() + 1;
    lote.guarda(trailer, std::move(linha));
    ++controle_;
    segmentos_ += lote.segmentos_;
    const int registros = lote.registros();
    if (!destino_) arquivo_.acrescenta(lote.registros_);
    total_ += registros;
    lote.registrosFechado_ = registros;
    lote.registros_ = RegistrosBanco(largura_);   // its records are the file's now
    lote.fechado_ = true;
    lote.direto_ = false;
    ++fechados_;
    // The next batch's turn: what it kept apart joins the file, and it goes on straight.
    if (destino_ && fechados_ < lotes()) lotes_[fechados_].passaAoArquivo();
}

void ArquivoCnab240::trailerArquivo(const LayoutRegistro& layout, LinhaRegistro linha)
{
    if (fechados_ != lotes()) throw platform::Error(QStringLiteral("Um lote do arquivo ficou aberto"));
    linha.numero = total_ + 1;
    if (destino_) destino_->grava(layout, std::move(linha));
    else arquivo_.grava(layout, std::move(linha));
    ++total_;
    ++controle_;
}

} // namespace tulva::bank_files

// Continuation pages: the break rule, the carry lines and the continued page's tables.
#include "layouts/base/Continuacao.h"

#include "layouts/base/Bloco.h"
#include "layouts/base/RotinasNota.h"
#include "platform/Numbers.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts {

void ImprimeTransporte(platform::MatrixPrinter& impressora, int linha, const LinhaTransporte& l, double total)
{
    const QString valor = platform::formatFloat(QString::fromUtf8(l.mascara), total);
    if (l.colunaValor == 0) {
        impressora.ImpF(linha, l.coluna, QString::fromUtf8(l.texto) + valor, l.fonte);
        return;
    }
    impressora.ImpF(linha, l.coluna, QString::fromUtf8(l.texto), l.fonte);
    impressora.ImpF(linha, l.colunaValor, PreencheBrancos(valor, l.larguraValor), l.fonte);
}

namespace {

bool Permite(TotalTransporte quando, double total)
{
    switch (quando) {
    case TotalTransporte::NaoZero: return total != 0;
    case TotalTransporte::MaiorQueZero: return total > 0;
    case TotalTransporte::Sempre: return true;
    }
    return false;
}

} // namespace

PaginasNota::PaginasNota(const DescricaoContinuacao& d, EstadoNota& estado, SaidaContinuacao saida)
    : d_(d), estado_(estado), saida_(std::move(saida))
{
    estado_.linha = d_.linhaInicial;
}

bool PaginasNota::cheia(int linhas) const
{
    return naPagina_ > 0 && naPagina_ + linhas > d_.capacidade - (transporte_ && d_.deTransporteTomaLinha ? 1 : 0);
}

void PaginasNota::Linha(int linhas)
{
    if (cheia(linhas)) Quebra();
    ++estado_.linha;
    if (DeTransporte()) ++estado_.linha;
}

void PaginasNota::SemLinha(int linhas)
{
    if (cheia(linhas)) Quebra();
    if (!pendente_ || !Permite(d_.quandoDeTransporte, total_)) return;
    ++estado_.linha;
    DeTransporte();
}

bool PaginasNota::DeTransporte()
{
    if (!pendente_ || !Permite(d_.quandoDeTransporte, total_)) return false;
    if (saida_.impressora) ImprimeTransporte(*saida_.impressora, estado_.linha, d_.deTransporte, total_);
    transporte_ = true;
    pendente_ = false;
    return true;
}

void PaginasNota::Encerra()
{
    Quebra();
    SemLinha(0);
}

void PaginasNota::Fim()
{
    if (d_.quebraAposUltima && cheia()) Quebra();
}

void PaginasNota::Conta(int linhas, double valor)
{
    naPagina_ += linhas;
    total_ += valor;
}

void PaginasNota::Quebra()
{
    pendente_ = true;
    estado_.linha += d_.linhasATransportar;
    if (saida_.impressora) {
        if (!d_.aTransportarPorUltimo) ImprimeTransporte(*saida_.impressora, estado_.linha, d_.aTransportar, total_);
        if (saida_.imprime) {
            if (d_.preenchimento) saida_.imprime(*d_.preenchimento);
            if (d_.todaPagina) saida_.imprime(*d_.todaPagina);
        }
        if (d_.aTransportarPorUltimo) ImprimeTransporte(*saida_.impressora, estado_.linha, d_.aTransportar, total_);
        saida_.impressora->Novapagina();
        if (saida_.cabecalho) saida_.cabecalho();
    }
    estado_.linha = d_.linhaContinuacao ? d_.linhaContinuacao : d_.linhaInicial;
    naPagina_ = 0;
    ++pagina_;
}

int ContaPaginas(const DescricaoContinuacao& descricao, const std::vector<LinhaContada>& linhas)
{
    EstadoNota estado;
    PaginasNota paginas(descricao, estado);
    for (const LinhaContada& l : linhas) {
        paginas.Linha();
        paginas.Conta(l.linhas, l.valor);
    }
    return paginas.pagina();
}

} // namespace tulva::layouts

// The page step of the forms of goods and services on one sheet: two areas, their counting pass,
// hold-back rules, service passes and carry lines.
#include "layouts/base/DuasAreas.h"

#include "frame/Texto.h"
#include "platform/Dataset.h"
#include "platform/printing/MatrixPrinter.h"

using namespace Qt::StringLiterals;

namespace tulva::layouts {

namespace {

// Lays a note's products and services out in two areas of the same sheet, moving through both
// datasets side by side. Imprime counts first, then alternates Produto with VerificaPagina, which
// runs Passo for the services and Quebra to close a sheet. They share the two line cursors, the
// counts of the sheet and the estimates that decide when a product is held back. The text left in
// pendente_ and the flag iniciado_ carry a service across passes and sheets, so its row must stay
// current until that text is used up.
int Pedacos(qsizetype comprimento, int largura) { return int((comprimento + largura - 1) / largura); }

} // namespace

PaginasDuasAreas::PaginasDuasAreas(const DescricaoDuasAreas& d, SaidaDuasAreas saida) : d_(d), saida_(std::move(saida))
{
}

void PaginasDuasAreas::Imprime(platform::Dataset& produtos, platform::Dataset& servicos)
{
    // The counters are not cleared here, so one object lays out one note.
    produtos_ = &produtos;
    servicos_ = &servicos;
    // The counting pass: the description's length as stored.
    for (produtos.first(); !produtos.eof(); produtos.next()) {
        const qsizetype l = produtos.field(u"DESCRICAO"_s).asString().size();
        ++estimativa_;
        // With a width of 40 and a limit of 4, a description of 41 characters makes 1 + 2 = 3, and
        // one of 200 makes 1 + 4 = 5.
        if (l > d_.larguraContagem) estimativa_ += std::min(Pedacos(l, d_.larguraContagem), d_.pedacosContagem);
    }
    for (servicos.first(); !servicos.eof(); servicos.next()) {
        const qsizetype l = servicos.field(u"DESCRICAO"_s).asString().size();
        ++restantes_;
        if (l > d_.larguraContagem) estimativa_ += Pedacos(l, d_.larguraContagem);
    }
    produtos.first();
    servicos.first();

    linhaProduto_ = d_.produtoInicial;
    linhaServico_ = d_.servicoInicial;
    while (!produtos.eof() || !servicos.eof()) {
        bool moveu = false;
        if (!produtos.eof() && (estimativa_ > 1 || (estimativa_ == 1 && restantes_ <= d_.retemUltimo))) {
            Produto();
            moveu = true;
        }
        // The page step must stay the left operand: it has to run after a printed product too, and
        // testing moveu first would skip it.
        if (VerificaPagina(false) || moveu) continue;
        // Nothing moved: the last product waits on a sheet not full of products. The services
        // go on without the hold-back stop; with none left the product prints.
        if (!servicos.eof())
            VerificaPagina(true);
        else
            Produto();
    }
}

void PaginasDuasAreas::Produto()
{
    platform::Dataset& p = *produtos_;
    // Added before semProduto is asked, so a row that is no product also counts in the carried
    // amount.
    totalProdutos_ += p.field(u"VALOR_TOTAL"_s).asFloat();
    if (saida_.semProduto && saida_.semProduto(p, linhaProduto_)) {
        ++linhaProduto_;
        --estimativa_;
        p.next();
        return;
    }
    const QStringList pedacos = saida_.pedacosProduto(p);
    saida_.produto(p, linhaProduto_, pedacos.value(0));
    ++produtosNaFolha_;
    for (qsizetype k = 1; k < pedacos.size(); ++k) {
        ++linhaProduto_;
        ++produtosNaFolha_;
        // The dataset still stands on this product, so a full sheet is closed here and
        // linhaProduto_ then points into the next one.
        VerificaPagina(false);
        if (saida_.impressora)
            saida_.impressora->ImpF(linhaProduto_, d_.colunaPedacoProduto, pedacos[k], d_.fontePedacoProduto);
    }
    ++linhaProduto_;
    --estimativa_;
    p.next();
}

bool PaginasDuasAreas::VerificaPagina(bool semRetencao)
{
    const bool produtos = !produtos_->eof();
    if (!semRetencao && produtos && produtosNaFolha_ < d_.produtosPorFolha) return false;
    servicosNaFolha_ = 0;
    while (!servicos_->eof() && servicosNaFolha_ < d_.servicosPorPasso) {
        if (!semRetencao && produtos && restantes_ == 1) break;
        if (!Passo()) break;
    }
    if (!produtos_->eof() || !servicos_->eof() || !pendente_.isEmpty()) Quebra();
    return true;
}

bool PaginasDuasAreas::Passo()
{
    platform::Dataset& s = *servicos_;
    ++servicosNaFolha_;
    // Asked on a first pass only, since later passes find the cursor still on the same service.
    // The value of such a row is not added to totalServicos_.
    if (!iniciado_ && saida_.semServico && saida_.semServico(s, linhaServico_)) {
        s.next();
        ++linhaServico_;
        --restantes_;
        return true;
    }
    if (!iniciado_) {
        iniciado_ = true;
        totalServicos_ += s.field(u"VALOR_TOTAL"_s).asFloat();
        if (saida_.inicioServico) saida_.inicioServico(s, linhaServico_);
        pendente_ = saida_.textoServico(s);
    }
    const auto imprime = [&](bool segundo) {
        const QString pedaco = pendente_.left(d_.larguraServico);
        pendente_.remove(0, d_.larguraServico);
        const QString texto = saida_.pedacoServico ? saida_.pedacoServico(pedaco, segundo)
                              : segundo             ? frame::TrocaAcentos(pedaco)
                                                    : pedaco;
        if (saida_.impressora) saida_.impressora->ImpF(linhaServico_, d_.colunaServico, texto, d_.fonteServico);
    };
    imprime(false);
    // A single leftover character gets no second piece: at a width of 60, a text of 61 prints 60
    // now and the last one on the next pass, while 150 prints 60, 60 and then 30.
    if (pendente_.size() > 1) {
        // The step's service lines are full: the rest waits for the next sheet.
        if (d_.esperaComPassoCheio && servicosNaFolha_ >= d_.servicosPorPasso) return false;
        ++linhaServico_;
        ++servicosNaFolha_;
        imprime(true);
    }
    if (pendente_.isEmpty()) {
        const double irrf = saida_.retido ? s.field(u"IRRF"_s).asFloat() : 0;
        if (irrf > 0) {
            ++linhaServico_;
            // IRRF is a percentage: a value of 1000 at 1.5 adds 15.
            totalRetido_ += s.field(u"VALOR_TOTAL"_s).asFloat() * irrf / 100;
            if (saida_.retido) saida_.retido(s, linhaServico_, totalRetido_);
        }
        iniciado_ = false;
        s.next();
    }
    ++linhaServico_;
    --restantes_;
    return true;
}

void PaginasDuasAreas::Quebra()
{
    platform::MatrixPrinter* p = saida_.impressora;
    if (p) {
        // The carry-over lines need the cursors of the sheet being closed, so they print before
        // those are reset below.
        if (totalProdutos_ > 0) ImprimeTransporte(*p, linhaProduto_, d_.aTransportar, totalProdutos_);
        if (totalServicos_ > 0) ImprimeTransporte(*p, linhaServico_, d_.aTransportar, totalServicos_);
    }
    if (saida_.preenchimento) saida_.preenchimento();
    if (p) p->Novapagina();
    ++folha_;
    if (saida_.cabecalho) saida_.cabecalho();
    linhaProduto_ = d_.produtoContinuacao;
    linhaServico_ = d_.servicoInicial;
    produtosNaFolha_ = 0;
    if (totalProdutos_ > 0) {
        if (p) ImprimeTransporte(*p, linhaProduto_, d_.deTransporteProduto, totalProdutos_);
        produtosNaFolha_ = 1;
        ++linhaProduto_;
    }
    if (totalServicos_ > 0) {
        if (p) ImprimeTransporte(*p, linhaServico_, d_.deTransporteServico, totalServicos_);
        ++linhaServico_;
    }
}

} // namespace tulva::layouts

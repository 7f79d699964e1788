// The thirteen bank pages of the payment modality window, declared and built.
#include "payables/modality/PaginasModalidade.h"

#include "payables/banks/RegrasTipoCodBar.h"
#include "payables/modality/ArranjoPagforHsbc.h"
#include "payables/modality/BancosFornecedor.h"
#include "payables/modality/CodigosDigitados.h"
#include "payables/modality/EscolhasModalidade.h"
#include "payables/modality/CodigosTributo.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/FormBuilder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <map>
#include <set>
#include <string_view>

using namespace Qt::StringLiterals;

namespace tulva::payables::modality {

namespace {

using enum Elemento;

// The suffix every component of a page carries, so that the names are unique in the window.
QString Sufixo(Pagina p)
{
    switch (p) {
    case Pagina::Nenhuma: return {};
    case Pagina::Brasil: return u"BB"_s;
    case Pagina::Santander: return u"Santander"_s;
    case Pagina::Banrisul: return u"Banrisul"_s;
    case Pagina::BradescoPagfor: return u"Pagfor"_s;
    case Pagina::Bradesco240: return u"Bradesco"_s;
    case Pagina::Itau: return u"Itau"_s;
    case Pagina::Real: return u"Real"_s;
    case Pagina::Hsbc: return u"HSBC"_s;
    case Pagina::Unibanco: return u"Unb"_s;
    case Pagina::Safra: return u"Safra"_s;
    case Pagina::Sofisa: return u"Sofisa"_s;
    case Pagina::Citibank: return u"Ctb"_s;
    case Pagina::Sicoob: return u"Sicoob"_s;
    }
    return {};
}

// The sub-pages of each page (Bradesco PAGFOR has its own five).
const std::vector<Elemento>& SubPaginasDe(Pagina p)
{
    static const std::map<Pagina, std::vector<Elemento>> t = {
        {Pagina::Brasil, {SubCC, SubTIT, SubTRIB}},
        {Pagina::Santander, {SubCC, SubTIT, SubTRIB, SubIPVA, SubCTB}},
        {Pagina::Banrisul, {SubCC, SubTIT, SubCTB, SubTRIB}},
        {Pagina::BradescoPagfor, {PagforCC, PagforDOC, PagforTIT, PagforCheque, PagforDDA}},
        {Pagina::Bradesco240, {SubCC, SubTIT, SubTRIB, SubIPVA, SubCTB, SubPIX}},
        {Pagina::Itau, {SubCC, SubTIT, SubTRIB, SubIPVA, SubPIX}},
        {Pagina::Real, {SubCC, SubTIT, SubTRIB, SubIPVA}},
        {Pagina::Hsbc, {SubCC, SubTIT}},
        {Pagina::Unibanco, {SubCC, SubTIT, SubTRIB}},
        {Pagina::Safra, {SubCC, SubTIT}},
        {Pagina::Sofisa, {SubCC, SubTIT, SubCTB, SubTRIB, SubPIX}},
        {Pagina::Citibank, {SubCC, SubTIT}},
        {Pagina::Sicoob, {SubCC, SubTIT, SubCTB, SubTRIB}},
    };
    static const std::vector<Elemento> nenhuma;
    auto it = t.find(p);
    return it == t.end() ? nenhuma : it->second;
}

bool Tem(Pagina p, Elemento sub)
{
    const auto& s = SubPaginasDe(p);
    return std::find(s.begin(), s.end(), sub) != s.end();
}

bool Em(Pagina p, std::initializer_list<Pagina> paginas) { return std::find(paginas.begin(), paginas.end(), p) != paginas.end(); }

// The barcode-type members of the register room, by the tab each belongs to.
const banks::MembroTipoCodBar* Membro(Pagina p)
{
    QString aba = LegendaPagina(p);
    if (p == Pagina::Bradesco240)
        aba = u"Bradesco CNAB 240"_s;
    for (const auto& m : banks::kMembrosTipoCodBar)
        if (QString::fromUtf8(m.aba) == aba)
            return &m;
    return nullptr;
}

// The barcode edit and the "Tipo Lay-Out" group of each page.
std::pair<QString, QString> EntradaCodigoBarra(Pagina p)
{
    switch (p) {
    case Pagina::Brasil: return {u"edtCodBarBB"_s, u"rgTipoLayoutBB"_s};
    case Pagina::Santander: return {u"edtCodBarSantander"_s, u"rgTipoLayoutSantander"_s};
    case Pagina::Banrisul: return {u"edtBanrisulCodBarraTT"_s, u"rgpBanrisulTipoLayout"_s};
    case Pagina::BradescoPagfor: return {u"ed_Codigo_Barra"_s, u"rg_Linha_Barra"_s};
    case Pagina::Bradesco240: return {u"edtCodBarBradesco"_s, u"rgTipoLayoutBradesco"_s};
    case Pagina::Itau: return {u"edtCodBarItau"_s, u"rgTipoLayoutItau"_s};
    case Pagina::Real: return {u"edtCodBarReal"_s, u"rgTipoLayoutReal"_s};
    case Pagina::Hsbc: return {u"edtCodBarHSBC"_s, u"rgTipoLayoutHSBC"_s};
    case Pagina::Unibanco: return {u"edtCodBarUnb"_s, u"rgTipoLayoutUnb"_s};
    case Pagina::Safra: return {u"edtSafraCodBarraTT"_s, u"rgpSafraTipoLayout"_s};
    case Pagina::Sofisa: return {u"edtSofisaCodBarraTT"_s, u"rgpSofisaTipoLayout"_s};
    case Pagina::Citibank: return {u"edtCodBarCtb"_s, u"rgTipoLayoutCtb"_s};
    case Pagina::Sicoob: return {u"EdtCodBarraSicoob"_s, u"RdGTipoLayoutSicoob"_s};
    case Pagina::Nenhuma: break;
    }
    return {};
}

// The button beside each page's barcode edit that empties it.
QString BotaoLimpaCodigoBarra(Pagina p)
{
    switch (p) {
    case Pagina::Brasil: return u"btnApagaCodBarBB"_s;
    case Pagina::Santander: return u"SpeedButton23"_s;
    case Pagina::Banrisul: return u"btnBanrisulCodBarraLimpa"_s;
    case Pagina::BradescoPagfor: return u"SpeedButton1"_s;
    case Pagina::Bradesco240: return u"SpeedButton26"_s;
    case Pagina::Itau: return u"SpeedButton22"_s;
    case Pagina::Real: return u"SpeedButton16"_s;
    case Pagina::Hsbc: return u"SpeedButton12"_s;
    case Pagina::Unibanco: return u"SpeedButton18"_s;
    case Pagina::Safra: return u"btnSafraCodBarraLimpa"_s;
    case Pagina::Sofisa: return u"btnSofisaCodBarraLimpa"_s;
    case Pagina::Citibank: return u"SpeedButton20"_s;
    case Pagina::Sicoob: return u"SpBCodigoBarraSicoob"_s;
    case Pagina::Nenhuma: break;
    }
    return {};
}

const std::vector<Elemento> kPaineisTributoTodos = {
    PainelReferencia, RotuloReferencia, EditReferencia, PainelFgts, PainelExercicio, RotuloExercicio, PainelParcela,
    PainelReceitaBruta, PainelOutrasEntidades, PainelInscricaoEstadual, PainelDividaAtiva, PainelTipoServicoTrib,
};

const std::map<Elemento, const char*>& Prefixos()
{
    static const std::map<Elemento, const char*> t = {
        {PaginaBanco, "tsBanco"}, {SubPaginas, "pcModalidade"},
        {SubCC, "tsCC"}, {SubTIT, "tsTIT"}, {SubTRIB, "tsTRIB"}, {SubIPVA, "tsIPVA"}, {SubCTB, "tsCTB"}, {SubPIX, "tsPIX"},
        {PagforCC, "tsCC"}, {PagforDOC, "tsDOC"}, {PagforTIT, "tsTIT"}, {PagforCheque, "tsChequeOP"}, {PagforDDA, "tsDDA"},
        {PainelNome, "pnlFavorecido"}, {PainelCnpj, "pnlCnpjFavorecido"}, {PainelPagador, "pnlPagador"},
        {PainelObservacao, "pnlObservacao"},
        {PainelReferencia, "pnlReferencia"}, {RotuloReferencia, "lblReferencia"}, {EditReferencia, "dbeReferencia"},
        {PainelFgts, "pnlFgts"}, {PainelExercicio, "pnlExercicio"}, {RotuloExercicio, "lblExercicio"},
        {PainelParcela, "pnlParcela"}, {PainelReceitaBruta, "pnlReceitaBruta"}, {PainelOutrasEntidades, "pnlOutrasEntidades"},
        {PainelInscricaoEstadual, "pnlInscricaoEstadual"}, {PainelDividaAtiva, "pnlDividaAtiva"},
        {PainelTipoServicoTrib, "pnlTipoServicoTrib"}, {PainelHonorario, "pnlHonorario"},
        {PainelCodigoPagamento, "pnlCodigoPagamento"}, {PainelTipoDocumento, "pnlTipoDocumento"},
        {MarcaFgts, "chkPagamentoFgts"},
        {EditBancoFornecedor, "dbeBancoCC"}, {BotaoBancoFornecedor, "btnBancoCC"},
        {RotuloAgencia, "lblAgencia"}, {EditAgencia, "dbeAgencia"}, {RotuloDigitoAgencia, "lblDigitoAgencia"},
        {EditDigitoAgencia, "dbeDigitoAgencia"}, {RotuloConta, "lblConta"}, {EditConta, "dbeConta"},
        {RotuloDigitoConta, "lblDigitoConta"}, {EditDigitoConta, "dbeDigitoConta"},
        {PainelTipoConta, "pnlTipoConta"}, {PainelCompensacao, "pnlCompensacao"}, {GrupoCompensacao, "rgCompensacao"},
        {PainelTipoServicoCC, "pnlTipoServicoCC"}, {GrupoTipoServicoCC, "rgTipoServicoCC"},
        {PainelFilial, "pnlFilial"}, {GrupoTipoServicoTIT, "rgTipoServicoTIT"}, {PainelParcelaIpva, "pnlParcelaIpva"},
 {PainelBoletoDda, "pnlBoletoDda"},
        {GrupoTipoChave, "rgTipoChave"}, {MemoChave, "memoChave"}, {MemoQrCode, "memoQrCode"},
        {GrupoTipoServicoPix, "rgTipoServicoPix"}, {PainelPix, "pnlPix"}, {GrupoTipoContaPix, "rgTipoContaPix"}, {GradeCampos, "grdCampos"}, {ListaModalidade, "cbModalidade"},
        {RotuloCodigoBarra, "lblCodBar"},
    };
    return t;
}


// Whether a page has a part.
bool TemElemento(Pagina p, Elemento e)
{
    if (p == Pagina::Nenhuma)
        return false;
    const bool pagfor = p == Pagina::BradescoPagfor;
    switch (e) {
    case PaginaBanco: case SubPaginas: case PainelNome: case PainelCnpj: case EditCodigoBarra: case GrupoTipoLayout:
    case GradeCampos: case ListaModalidade: case LimpaCodigoBarra:
        return true;
    // Bradesco PAGFOR's layout caption is its layout radio's own.
    case RotuloCodigoBarra: return !pagfor;
    case SubCC: case SubTIT: case SubTRIB: case SubIPVA: case SubCTB: case SubPIX:
    case PagforCC: case PagforDOC: case PagforTIT: case PagforCheque: case PagforDDA:
        return Tem(p, e);
    case PainelPagador: return p == Pagina::Itau;
    case LimpaLinhaDigitavel: return Em(p, {Pagina::Banrisul, Pagina::Sofisa});
    case PainelObservacao: return p == Pagina::Santander;
    case PainelHonorario: return Em(p, {Pagina::Itau, Pagina::Bradesco240});
    case PainelCodigoPagamento: return Em(p, {Pagina::Itau, Pagina::Bradesco240, Pagina::Unibanco});
    case PainelTipoDocumento: case BotaoCodigoPagamento: return p == Pagina::Unibanco;
    case MarcaFgts: return Em(p, {Pagina::Brasil, Pagina::Real});
    case PainelFilial: return p == Pagina::Citibank;
    case PainelBoletoDda: return pagfor;
    case PainelParcelaIpva: return Tem(p, SubIPVA);
    case GrupoTipoServicoTIT: return !pagfor && Tem(p, SubTIT);
    // Banrisul takes its PIX keys on its account-credit sub-page.
    case GrupoTipoChave: case MemoChave: case MemoQrCode: case GrupoTipoServicoPix:
        return Tem(p, SubPIX) || (p == Pagina::Banrisul && e != MemoQrCode && e != GrupoTipoServicoPix);
    case PainelPix: case GrupoTipoContaPix: return p == Pagina::Banrisul;
    case EditBancoFornecedor: case BotaoBancoFornecedor: case RotuloAgencia: case EditAgencia: case RotuloDigitoAgencia:
    case EditDigitoAgencia: case RotuloConta: case EditConta: case RotuloDigitoConta: case EditDigitoConta:
    case PainelTipoConta: case PainelCompensacao: case GrupoCompensacao: case PainelTipoServicoCC: case GrupoTipoServicoCC:
        return !pagfor && Tem(p, SubCC);
    default:
        break;
    }
    // The tax sub-page's panels.
    if (std::find(kPaineisTributoTodos.begin(), kPaineisTributoTodos.end(), e) != kPaineisTributoTodos.end())
        return Tem(p, SubTRIB);
    return false;
}

// ---------------------------------------------------------------------------------------------
// The declarations.

Controle C(Tipo tipo, QString nome, QString coluna = {}, QString legenda = {}, Codigos itens = {},
           std::vector<Controle> filhos = {})
{
    return Controle{tipo, std::move(nome), std::move(coluna), std::move(legenda), std::move(itens), std::move(filhos)};
}

// Declares the parts of one page, naming each control after its column, sub-page and page.
class Declarador {
public:
    explicit Declarador(Pagina p) : p_(p), banco_(BancoDaPagina(p)),
        leiaute_(p == Pagina::Bradesco240 ? QString::fromLatin1(kLeiauteCnab240) : QString()) {}

    QString nome(Elemento e) const { return NomeElemento(p_, e); }
    QString nomeColuna(const char* prefixo, const QString& coluna, const char* secao) const
    {
        return QString::fromLatin1(prefixo) + coluna + u'_' + QString::fromLatin1(secao) + Sufixo(p_);
    }
    // A code column: a radio group of its codes where the page has them, else a list the bank's
    // view fills.
    Controle codigos(const QString& nomeControle, Secao secao, Coluna coluna, const QString& legenda) const
    {
        const Codigos& c = CodigosColuna(banco_, leiaute_, secao, coluna);
        return C(c.empty() ? Tipo::Lista : Tipo::Radio, nomeControle, NomeColuna(coluna), legenda, c);
    }
    Controle codigos(const char* secaoNome, Secao secao, Coluna coluna, const QString& legenda) const
    {
        return codigos(nomeColuna("rg", NomeColuna(coluna), secaoNome), secao, coluna, legenda);
    }
    Controle edit(const char* coluna, const char* secao, const QString& legenda, Tipo tipo = Tipo::Edit) const
    {
        return C(tipo, nomeColuna("dbe", QString::fromLatin1(coluna), secao), QString::fromLatin1(coluna), legenda);
    }
    Controle painel(Elemento e, std::vector<Controle> filhos, const QString& legenda = {}) const
    {
        return C(Tipo::Painel, nome(e), {}, legenda, {}, std::move(filhos));
    }

    // The reader's lights of a sub-page, each with its label.
    void luzes(std::vector<Controle>& f, Elemento sub) const
    {
        for (const LuzLeitor& l : kLuzesLeitor)
            if (l.pagina == p_ && l.subPagina == sub) {
                f.push_back(C(Tipo::Rotulo, QString::fromLatin1(l.luz), {}, u"●"_s));
                f.push_back(C(Tipo::Rotulo, QString::fromLatin1(l.rotulo), {}, QString::fromUtf8(l.textoInicial)));
            }
    }

    Controle favorecido() const
    {
        const Codigos pessoa = {{u"F"_s, u"Física"_s}, {u"J"_s, u"Jurídica"_s}};
        const char* proprio = EditFavorecido(p_);
        const QString nomeFavorecido =
            proprio ? QString::fromLatin1(proprio) : nomeColuna("dbe", u"RAZAO_SOCIAL_FAVORECIDO"_s, "");
        Controle cnpj = edit("CNPJ_CPF_FAVORECIDO", "", u"CNPJ/CPF"_s);
        if (p_ == Pagina::Hsbc) cnpj.nome = u"DBEdit5"_s;
        return painel(PainelNome,
                      {C(Tipo::Edit, nomeFavorecido, u"RAZAO_SOCIAL_FAVORECIDO"_s, u"Favorecido"_s),
                       painel(PainelCnpj, {C(Tipo::Radio, nomeColuna("rg", u"TIPO_PESSOA_FAVORECIDO"_s, ""),
                                             u"TIPO_PESSOA_FAVORECIDO"_s, u"Pessoa"_s, pessoa),
                                           cnpj})},
                      u"Favorecido"_s);
    }

    Controle contaCorrente() const
    {
        std::vector<Controle> f = {
            C(Tipo::Edit, nome(EditBancoFornecedor), u"CODIGO_BANCO_FORNECEDOR"_s, u"Banco"_s),
            C(Tipo::Botao, nome(BotaoBancoFornecedor), {}, u"..."_s),
            edit("BANCO_CREDITO", "CC", {}),
            C(Tipo::Rotulo, nome(RotuloAgencia), {}, u"Agência"_s),
            C(Tipo::Edit, nome(EditAgencia), u"CODIGO_AGENCIA_FORNECEDOR"_s),
            C(Tipo::Rotulo, nome(RotuloDigitoAgencia), {}, u"Dígito"_s),
            C(Tipo::Edit, nome(EditDigitoAgencia), u"DIGITO_AGENCIA_FORNECEDOR"_s),
            C(Tipo::Rotulo, nome(RotuloConta), {}, u"Conta Corrente"_s),
            C(Tipo::Edit, nome(EditConta), u"CONTA_CORRENTE_FORNECEDOR"_s),
            C(Tipo::Rotulo, nome(RotuloDigitoConta), {}, u"Dígito"_s),
            C(Tipo::Edit, nome(EditDigitoConta), u"DIGITO_CONTA_FORNECEDOR"_s),
            painel(PainelTipoConta, {codigos("CC", Secao::ContaCorrente, Coluna::TipoConta, u"Tipo de Conta"_s)}),
            painel(PainelCompensacao, {codigos(nome(GrupoCompensacao), Secao::ContaCorrente, Coluna::CodigoCompensacao,
                                               u"Câmara de Compensação"_s)}),
            painel(PainelTipoServicoCC, {codigos(nome(GrupoTipoServicoCC), Secao::ContaCorrente, Coluna::FinalidadeDoc,
                                                 u"Tipo do Serviço / Tipo do Pagamento"_s)}),
        };
        if (p_ == Pagina::Citibank)
            f.push_back(painel(PainelFilial, {C(Tipo::Edit, u"dbeFilialCitiBank"_s, u"CODIGO_FILIAL"_s, u"Filial"_s),
                                              C(Tipo::Botao, u"psqFilialCitiBank"_s, {}, u"..."_s),
                                              C(Tipo::Rotulo, u"lblFilialCitiBank"_s, {}, {})}));
        if (p_ == Pagina::Hsbc) f.push_back(codigoPagamento(u"Código Pagamento INSS"_s));
        if (Em(p_, {Pagina::Sicoob, Pagina::Sofisa, Pagina::Safra}))
            f.push_back(codigos("CC", Secao::ContaCorrente, Coluna::IndicativoFormaPagamento,
                                p_ == Pagina::Safra ? u"Ocorrência"_s : u"Indicativo Forma de Pagamento"_s));
        if (p_ == Pagina::Safra)
            f.push_back(codigos("CC", Secao::ContaCorrente, Coluna::TipoDocumento, u"Tipo do Documento"_s));
        if (Em(p_, {Pagina::Sicoob, Pagina::Sofisa, Pagina::Banrisul})) {
            f.push_back(C(Tipo::Lista, nomeColuna("cb", u"COMP_TIPO_SERVICO"_s, "CC"), u"COMP_TIPO_SERVICO"_s,
                          u"Complemento Tipo Serviço"_s));
            f.push_back(C(Tipo::Lista, nomeColuna("cb", u"FINALIDADE_TED"_s, "CC"), u"FINALIDADE_TED"_s,
                          u"Finalidade TED"_s));
        }
        if (p_ == Pagina::Banrisul)
            f.push_back(painel(PainelPix, {codigos(nome(GrupoTipoChave), Secao::Pix, Coluna::TipoChave, u"Tipo PIX"_s),
                                           codigos(nome(GrupoTipoContaPix), Secao::Pix, Coluna::TipoConta, u"Tipo de Conta"_s),
                                           C(Tipo::Memo, nome(MemoChave), u"CHAVE_PIX"_s, u"Chave PIX"_s)}));
        return C(Tipo::SubPagina, nome(SubCC), {}, u"Crédito em Conta Corrente"_s, {}, std::move(f));
    }

    // The barcode entry every títulos sub-page has: the boleto's bank, the barcode type, the typed
    // code, "Tipo Lay-Out" and the boleto-field grid.
    std::vector<Controle> entradaBoleto(const char* secao) const
    {
        std::vector<Controle> f;
        const banks::MembroTipoCodBar* m = Membro(p_);
        const auto [edit, grupo] = EntradaCodigoBarra(p_);
        if (m) {
            f.push_back(C(Tipo::Edit, QString::fromLatin1(m->bancoFornecedor), u"CODIGO_BANCO_FORNECEDOR"_s, u"Banco"_s));
            f.push_back(C(Tipo::Edit, QString::fromLatin1(m->tipo), u"ID_TIPO_CODBAR"_s, u"Tipo CodBar"_s));
            f.push_back(C(Tipo::Botao, QString::fromLatin1(m->botao), {}, u"..."_s));
            f.push_back(C(Tipo::Rotulo, QString::fromLatin1(m->rotulo), {}, {}));
        }
        // The supplier bank's lookup, its name and the bank register's button.
        if (const MembroPesquisaBanco* b = PesquisaBancoDe(p_, p_ == Pagina::BradescoPagfor ? PagforTIT : SubTIT))
            f.push_back(C(Tipo::Botao, QString::fromLatin1(b->botao), {}, u"..."_s));
        if (const MembroSaidaBoleto* s = SaidaBoletoDe(p_)) {
            f.push_back(C(Tipo::Rotulo, QString::fromLatin1(s->rotulo), {}, {}));
            f.push_back(C(Tipo::Botao, QString::fromLatin1(s->cadastro), {}, u"Cadastrar Bancos"_s));
        }
        if (TemElemento(p_, RotuloCodigoBarra)) f.push_back(C(Tipo::Rotulo, nome(RotuloCodigoBarra), {}, u"Código de Barra"_s));
        f.push_back(C(Tipo::Texto, edit, {}, u"Código de Barras"_s));
        f.push_back(C(Tipo::Botao, BotaoLimpaCodigoBarra(p_), {}, u"Limpa"_s));
        f.push_back(C(Tipo::RadioLivre, grupo, {}, u"Tipo Lay-Out"_s,
                      {{u"0"_s, u"Código de Barra"_s}, {u"1"_s, u"Linha Digitável"_s}}));
        f.push_back(C(Tipo::Grade, nome(GradeCampos)));
        luzes(f, p_ == Pagina::BradescoPagfor ? PagforTIT : SubTIT);
        (void)secao;
        return f;
    }

    Controle titulos() const
    {
        std::vector<Controle> f = entradaBoleto("TIT");
        if (TemElemento(p_, GrupoTipoServicoTIT))
            f.push_back(codigos(nome(GrupoTipoServicoTIT), Secao::Titulos, Coluna::FinalidadeDoc,
                                u"Tipo do Serviço / Tipo do Pagamento"_s));
        if (TemElemento(p_, MarcaFgts))
            f.push_back(C(Tipo::Marca, nome(MarcaFgts), u"PAGAMENTO_FGTS"_s, u"Pagamento de FGTS"_s));
        if (p_ == Pagina::Safra) {
            f.push_back(codigos("TIT", Secao::Titulos, Coluna::TipoDocumento, u"Tipo do Documento"_s));
            f.push_back(codigos("TIT", Secao::Titulos, Coluna::IndicativoFormaPagamento, u"Ocorrência"_s));
        }
        return C(Tipo::SubPagina, nome(SubTIT), {}, u"Liquidação de Títulos em Carteira de Cobrança"_s, {}, std::move(f));
    }

    // The social-security payment code with its description and lookup, named as its member.
    Controle codigoPagamento(const QString& legenda) const
    {
        const MembroCodigoPagamento* m = CodigoPagamentoDe(p_);
        return C(Tipo::Painel, u"pnlCodigoPagamentoInss"_s + Sufixo(p_), {}, {}, {},
                 {C(Tipo::Edit, QString::fromLatin1(m->edit), u"CODIGO_PARAMETRO_PAG_INSS"_s, legenda),
                  C(Tipo::Botao, QString::fromLatin1(m->botao), {}, u"..."_s),
                  C(Tipo::Edit, u"dbeDescricaoParametroInss"_s + Sufixo(p_), u"DESCRICAO_PARAMETRO_PAG_INSS"_s, {})});
    }

    Controle tributos() const
    {
        std::vector<Controle> f = {
            codigos("TRIB", Secao::Tributos, Coluna::TipoContribuinte, u"Tipo Contribuinte"_s),
            p_ == Pagina::Unibanco ? C(Tipo::Edit, u"dbeCodReceitaUnb"_s, u"CODIGO_RECEITA_TRIBUTO"_s, u"Código Receita"_s)
                                   : edit("CODIGO_RECEITA_TRIBUTO", "TRIB", u"Código Receita"_s),
            edit("ID_CONTRIBUINTE", "TRIB", u"Identificação Contribuinte"_s),
            edit("NOME_CONTRIBUINTE", "TRIB", u"Nome Contribuinte"_s),
            painel(PainelReferencia, {C(Tipo::Rotulo, nome(RotuloReferencia), {}, u"Nº Referência (Tributo)"_s),
                                      C(Tipo::Edit, nome(EditReferencia), u"NUMERO_REFERENCIA_TRIBUTO"_s)}),
            painel(PainelFgts, {edit("ID_FGTS", "TRIB", u"Identificador FGTS"_s),
                                edit("NUMERO_LACRE_CONECT_SOCIAL", "TRIB", u"Lacre Conectividade Social"_s),
                                edit("DIGITO_LACRE_CONECT_SOCIAL", "TRIB", u"Dígito"_s)}),
            painel(PainelExercicio, {C(Tipo::Rotulo, nome(RotuloExercicio), {}, u"Exercício"_s),
                                     edit("EXERCICIO", "TRIB", {})}),
            painel(PainelParcela, {edit("NUMERO_PARCELA_NOTIFICACAO", "TRIB", u"Nº Parcela / Notificação"_s)}),
            painel(PainelReceitaBruta, {edit("VALOR_RECEITA_BRUTA_ACUMULADA", "TRIB", u"Receita Bruta Acumulada"_s, Tipo::Numero)}),
            painel(PainelOutrasEntidades, {edit("VALOR_OUTRAS_ENTIDADES", "TRIB", u"Valor Outras Entidades"_s, Tipo::Numero)}),
            painel(PainelInscricaoEstadual, {edit("INSCRICAO_ESTADUAL", "TRIB", u"Inscrição Estadual"_s)}),
            painel(PainelDividaAtiva, {edit("CODIGO_DIVIDA_ATIVA", "TRIB", u"Dívida Ativa / Nº Etiqueta"_s)}),
            painel(PainelTipoServicoTrib, {codigos("TRIB", Secao::Tributos, Coluna::FinalidadeDoc,
                                                   u"Tipo do Serviço / Tipo do Pagamento"_s)}),
        };
        if (TemElemento(p_, PainelHonorario))
            f.push_back(painel(PainelHonorario, {edit("VALOR_HONORARIO", "TRIB", u"Valor Honorário"_s, Tipo::Numero)}));
        if (TemElemento(p_, PainelCodigoPagamento)) {
            const MembroCodigoPagamento* m = CodigoPagamentoDe(p_);
            std::vector<Controle> g = {m ? C(Tipo::Edit, QString::fromLatin1(m->edit), u"CODIGO_PARAMETRO_PAG_INSS"_s, u"Código Pagamento"_s)
                                         : edit("CODIGO_PARAMETRO_PAG_INSS", "TRIB", u"Código Pagamento"_s),
                                       edit("DESCRICAO_PARAMETRO_PAG_INSS", "TRIB", {})};
            if (m) g.push_back(C(Tipo::Botao, QString::fromLatin1(m->botao), {}, u"..."_s));
            if (TemElemento(p_, BotaoCodigoPagamento))
                g.push_back(C(Tipo::Botao, nome(BotaoCodigoPagamento), {}, u"..."_s));
            f.push_back(painel(PainelCodigoPagamento, std::move(g)));
        }
        else if (CodigoPagamentoDe(p_))
            f.push_back(codigoPagamento(u"Código Pagamento"_s));
        if (TemElemento(p_, PainelTipoDocumento))
            f.push_back(painel(PainelTipoDocumento, {C(Tipo::Edit, u"dbeTipoDocUnb"_s, u"TIPO_DOCUMENTO"_s, u"Tipo Documento"_s),
                                                     C(Tipo::Botao, u"psqTipoDocUnb"_s, {}, u"..."_s)}));
        return C(Tipo::SubPagina, nome(SubTRIB), {}, u"Tributo"_s, {}, std::move(f));
    }

    Controle ipva() const
    {
        return C(Tipo::SubPagina, nome(SubIPVA), {}, u"Ipva"_s, {},
                 {codigos("IPVA", Secao::Ipva, Coluna::TipoContribuinte, u"Tipo Contribuinte"_s),
                  edit("ID_CONTRIBUINTE", "IPVA", u"Identificação Contribuinte"_s),
                  edit("CODIGO_RECEITA_TRIBUTO", "IPVA", u"Código Receita"_s),
                  edit("EXERCICIO", "IPVA", u"Exercício (AAAA)"_s),
                  edit("RENAVAM", "IPVA", u"Renavam"_s),
                  edit("NOVO_RENAVAM", "IPVA", u"Novo Renavam"_s),
                  edit("UNIDADE_FEDERATIVA", "IPVA", u"UF"_s),
                  edit("CODIGO_MUNICIPIO", "IPVA", u"Código Município"_s),
                  edit("PLACA", "IPVA", u"Placa"_s),
                  painel(PainelParcelaIpva, {codigos("IPVA", Secao::Ipva, Coluna::NumeroParcelaNotificacao, u"Parcela"_s)})});
    }

    // The utility and tax bill sub-page: "Tipo Lay-Out" (barcode or the four line blocks typed),
    // the barcode, the blocks, the due date, the payment date and the value, named as the bill
    // members of CodigosDigitados know them.
    Controle contasBarras() const
    {
        const MembroContaTributo* m = MembroContaTributoDoBanco(banco_);
        const auto n = [](const char* nome) { return QString::fromLatin1(nome); };
        std::vector<Controle> f = {
            C(Tipo::RadioLivre, n(m->radio), {}, u"Tipo Lay-Out"_s,
              {{u"0"_s, u"Código de Barra"_s}, {u"1"_s, u"Linha Digitável"_s}}),
            C(Tipo::Edit, n(m->codigo), u"CODIGO_BARRA_BOLETO"_s, u"Código de Barras"_s),
            C(Tipo::Edit, n(m->blocos[0]), u"LINHA_DIGITAVEL_BLOCO1"_s, u"Linha Digitável"_s),
            C(Tipo::Edit, n(m->blocos[1]), u"LINHA_DIGITAVEL_BLOCO2"_s),
            C(Tipo::Edit, n(m->blocos[2]), u"LINHA_DIGITAVEL_BLOCO3"_s),
            C(Tipo::Edit, n(m->blocos[3]), u"LINHA_DIGITAVEL_BLOCO4"_s),
        };
        // The buttons that empty the barcode and the line blocks.
        if (const MembroLimpaContaTributo* l = LimpaContaTributoDe(p_)) {
            f.insert(f.begin() + 2, C(Tipo::Botao, n(l->botaoCodigo), {}, u"Limpa"_s));
            f.push_back(C(Tipo::Botao, n(l->botaoLinha), {}, u"Limpa"_s));
        }
        f.push_back(C(Tipo::Data, n(m->vencimento), u"DATA_VENCIMENTO_BOLETO"_s, u"Vencimento"_s));
        f.push_back(edit("DATA_PAGAMENTO_BOLETO", "CTB", u"Pagamento"_s, Tipo::Data));
        f.push_back(C(Tipo::Numero, n(m->valor), u"VALOR"_s, u"Valor"_s));
        if (Em(p_, {Pagina::Sicoob, Pagina::Sofisa, Pagina::Banrisul}))
            f.push_back(C(Tipo::Marca, QString::fromLatin1(MarcaFgtsDe(p_)->marca), u"PAGAMENTO_FGTS"_s, u"Pagamento de FGTS"_s));
        luzes(f, SubCTB);
        return C(Tipo::SubPagina, nome(SubCTB), {}, u"Contas e Tributos com Código de Barras"_s, {}, std::move(f));
    }

    Controle pix() const
    {
        return C(Tipo::SubPagina, nome(SubPIX), {}, u"Pix"_s, {},
                 {codigos(nome(GrupoTipoChave), Secao::Pix, Coluna::TipoChave, u"Tipo Chave"_s),
                  C(Tipo::Memo, nome(MemoChave), u"CHAVE_PIX"_s, u"Chave PIX"_s),
                  C(Tipo::Memo, nome(MemoQrCode), u"PIX_QRCODE"_s, u"QR Code"_s),
                  codigos(nome(GrupoTipoServicoPix), Secao::Pix, Coluna::FinalidadeDoc, u"Tipo do Serviço"_s),
                  codigos("PIX", Secao::Pix, Coluna::TipoConta, u"Tipo de Conta"_s)});
    }

    // Bradesco PAGFOR: its own five sub-pages, in their order.
    std::vector<Controle> subPaginasPagfor() const
    {
        const Codigos titularidade = {{u"C"_s, u"Outra Titularidade"_s}, {u"D"_s, u"Mesma Titularidade"_s}};
        // The supplier bank with its lookup button, named as the lookup members know them.
        auto bancoFornecedor = [&](Elemento sub) {
            const MembroPesquisaBanco* m = PesquisaBancoDe(p_, sub);
            return std::vector<Controle>{C(Tipo::Edit, QString::fromLatin1(m->edit), u"CODIGO_BANCO_FORNECEDOR"_s, u"Banco"_s),
                                         C(Tipo::Botao, QString::fromLatin1(m->botao), {}, u"..."_s)};
        };
        auto conta = [&](const char* s) {
            std::vector<Controle> f = bancoFornecedor(std::string_view(s) == "CC" ? PagforCC : PagforDOC);
            for (Controle& c : std::vector<Controle>{edit("CODIGO_AGENCIA_FORNECEDOR", s, u"Agência"_s),
                                         edit("DIGITO_AGENCIA_FORNECEDOR", s, u"Dígito"_s),
                                         edit("CONTA_CORRENTE_FORNECEDOR", s, u"Conta Corrente"_s),
                                         edit("DIGITO_CONTA_FORNECEDOR", s, u"Dígito"_s)})
                f.push_back(std::move(c));
            return f;
        };
        std::vector<Controle> cc = conta("CC");
        cc.push_back(codigos("CC", Secao::ContaCorrente, Coluna::TipoConta, u"Tipo de Conta"_s));
        cc.push_back(codigos("CC", Secao::ContaCorrente, Coluna::TipoDocumento, u"Tipo do Documento"_s));
        cc.push_back(edit("HORA_CONSULTA_SALDO", "CC", u"Hora Consulta Saldo"_s));
        std::vector<Controle> doc = conta("DOC");
        doc.push_back(codigos("DOC", Secao::DocTed, Coluna::FinalidadeDoc, u"Finalidade"_s));
        doc.push_back(codigos("DOC", Secao::DocTed, Coluna::TipoConta, u"Tipo de Conta"_s));
        doc.push_back(C(Tipo::Edit, u"AdrockDBDateTimeEdit4"_s, u"HORA_CONSULTA_SALDO"_s, u"Hora Consulta Saldo"_s));
        doc.push_back(C(Tipo::Radio, u"AdrockRadioGroup2"_s, u"CAMPO_LIVRE"_s, u"Tipo DOC/TED"_s, titularidade));
        // The payable's own purpose, for a transfer between accounts of the same holder; the window
        // binds it to the title.
        doc.push_back(C(Tipo::Radio, NomePagfor("FINALIDADE_DOC", "TituloDOC", "rg"), u"FINALIDADE_DOC"_s, u"Finalidade"_s,
                        {{u"1"_s, u"Crédito em Conta Corrente"_s}, {u"12"_s, u"DOC para Depósito Judicial"_s}}));
        std::vector<Controle> dda = bancoFornecedor(PagforDDA);
        for (Controle& c : std::vector<Controle>{
            codigos("DDA", Secao::Dda, Coluna::TipoConta, u"Tipo de Conta"_s),
            codigos("DDA", Secao::Dda, Coluna::TipoDocumento, u"Tipo de Documento"_s),
            edit("CODIGO_RASTREAMENTO", "DDA", u"Código Rastreamento"_s),
            painel(PainelBoletoDda, {edit("MOEDA", "DDA", u"Moeda"_s), edit("CAMPO_LIVRE", "DDA", u"Campo Livre"_s),
                                     edit("DIGITO_CODIGO_BARRA", "DDA", u"Dígito Código Barra"_s),
                                     edit("RECONHECIMENTO_DIVIDA", "DDA", u"Reconhecimento Dívida"_s),
                                     edit("CODIGO_MOTIVO_ALEGACAO", "DDA", u"Motivo Alegação"_s)})})
            dda.push_back(std::move(c));
        return {
            C(Tipo::SubPagina, nome(PagforCC), {}, u"Crédito em Conta Corrente"_s, {}, std::move(cc)),
            C(Tipo::SubPagina, nome(PagforDOC), {}, u"DOC - Documento de Ordem de Crédito"_s, {}, std::move(doc)),
            C(Tipo::SubPagina, nome(PagforTIT), {}, u"Título de Terceiro"_s, {}, entradaBoleto("TIT")),
            C(Tipo::SubPagina, nome(PagforCheque), {}, u"Cheque OP"_s, {},
              {edit("INSTRUCAO", "CHQ", u"Instrução"_s), edit("CODIGO_AGENCIA_FORNECEDOR", "CHQ", u"Agência Fornecedor"_s),
               edit("DIGITO_AGENCIA_FORNECEDOR", "CHQ", u"Dígito"_s),
               edit("HORA_CONSULTA_SALDO", "CHQ", u"Hora Consulta Saldo"_s)}),
            C(Tipo::SubPagina, nome(PagforDDA), {}, u"Rastreamento de Títulos (DDA)"_s, {}, std::move(dda)),
        };
    }

    DeclaracaoPagina pagina() const
    {
        DeclaracaoPagina d{p_, nome(PaginaBanco), LegendaPagina(p_), {}};
        Codigos lista;
        for (const Codigo& c : Modalidades(banco_, leiaute_))
            lista.push_back(c);
        d.controles.push_back(C(Tipo::Lista, nome(ListaModalidade), u"MODALIDADE_PAGAMENTO"_s, u"Forma de Lançamento"_s, lista));
        // The two pages whose own lists set the value edit's state carry it in their header.
        if (p_ == Pagina::BradescoPagfor || p_ == Pagina::Hsbc)
            d.controles.push_back(C(Tipo::Edit, p_ == Pagina::Hsbc ? u"DBEdit3"_s : u"DBEdit1"_s, u"VALOR"_s, u"Valor"_s));
        d.controles.push_back(favorecido());
        if (p_ == Pagina::Itau) {
            const Codigos pessoa = {{u"F"_s, u"Física"_s}, {u"J"_s, u"Jurídica"_s}};
            d.controles.push_back(painel(PainelPagador,
                                         {edit("RAZAO_SOCIAL_PAGADOR", "", u"Pagador"_s),
                                          C(Tipo::Radio, nomeColuna("rg", u"TIPO_PESSOA_PAGADOR"_s, ""), u"TIPO_PESSOA_PAGADOR"_s, u"Pessoa"_s, pessoa),
                                          edit("CNPJ_CPF_PAGADOR", "", u"CNPJ/CPF"_s),
                                          edit("RAZAO_SOCIAL_SACADOR", "", u"Sacador"_s),
                                          C(Tipo::Radio, nomeColuna("rg", u"TIPO_PESSOA_SACADOR"_s, ""), u"TIPO_PESSOA_SACADOR"_s, u"Pessoa"_s, pessoa),
                                          edit("CNPJ_CPF_SACADOR", "", u"CNPJ/CPF"_s)}));
        }
        if (p_ == Pagina::Santander)
            d.controles.push_back(painel(PainelObservacao, {C(Tipo::Texto, u"edtObservacaoPagforSantander"_s, {}, u"Observação"_s)}));
        std::vector<Controle> subs;
        if (p_ == Pagina::BradescoPagfor) {
            subs = subPaginasPagfor();
        } else {
            for (Elemento s : SubPaginasDe(p_)) {
                switch (s) {
                case SubCC: subs.push_back(contaCorrente()); break;
                case SubTIT: subs.push_back(titulos()); break;
                case SubTRIB: subs.push_back(tributos()); break;
                case SubIPVA: subs.push_back(ipva()); break;
                case SubCTB: subs.push_back(contasBarras()); break;
                case SubPIX: subs.push_back(pix()); break;
                default: break;
                }
            }
        }
        d.controles.push_back(C(Tipo::SubPaginas, nome(SubPaginas), {}, {}, {}, std::move(subs)));
        return d;
    }

private:
    Pagina p_;
    int banco_;
    QString leiaute_;
};

// ---------------------------------------------------------------------------------------------
// The builder.

void Constroi(platform::Area area, const Controle& c, platform::DataSource* fonte, WidgetsModalidade& w);

void ConstroiFilhos(platform::Area area, const std::vector<Controle>& filhos, platform::DataSource* fonte, WidgetsModalidade& w)
{
    for (const Controle& f : filhos)
        Constroi(area, f, fonte, w);
}

QStringList Textos(const Codigos& c)
{
    QStringList t;
    for (const Codigo& i : c)
        t << i.texto;
    return t;
}
QStringList Valores(const Codigos& c)
{
    QStringList t;
    for (const Codigo& i : c)
        t << i.codigo;
    return t;
}

void Constroi(platform::Area area, const Controle& c, platform::DataSource* fonte, WidgetsModalidade& w)
{
    using platform::Arrange;
    const platform::Bound campo{fonte, c.coluna};
    QWidget* feito = nullptr;
    switch (c.tipo) {
    case Tipo::SubPaginas: {
        QTabWidget* tabs = area.tabs(c.nome, platform::grow());
        feito = tabs;
        w.porNome.insert(c.nome, tabs);
        for (const Controle& s : c.filhos) {
            platform::Area sub = area.page(tabs, s.nome, s.legenda, Arrange::Column);
            w.porNome.insert(s.nome, sub.widget());
            ConstroiFilhos(sub, s.filhos, fonte, w);
            sub.stretch();
        }
        return;
    }
    case Tipo::SubPagina: return; // built by its page control
    case Tipo::Painel: {
        platform::Area p = area.panel(c.nome, Arrange::Form);
        w.porNome.insert(c.nome, p.widget());
        ConstroiFilhos(p, c.filhos, fonte, w);
        return;
    }
    case Tipo::Grupo: {
        platform::Area g = area.group(c.nome, c.legenda, Arrange::Form);
        w.porNome.insert(c.nome, g.widget());
        ConstroiFilhos(g, c.filhos, fonte, w);
        return;
    }
    case Tipo::Edit: feito = area.edit(c.nome, campo, c.legenda); break;
    case Tipo::Numero: feito = area.numEdit(c.nome, campo, c.legenda); break;
    case Tipo::Data: feito = area.dateEdit(c.nome, campo, c.legenda); break;
    case Tipo::Memo: feito = area.memo(c.nome, campo, c.legenda); break;
    case Tipo::Marca: feito = area.checkBox(c.nome, campo, c.legenda); break;
    case Tipo::Radio: {
        auto* r = area.radioGroup(c.nome, campo, c.legenda, Textos(c.itens));
        r->setItems(Textos(c.itens), Valores(c.itens));
        feito = r;
        break;
    }
    case Tipo::RadioLivre: {
        auto* r = area.radioGroup(c.nome, {}, c.legenda, Textos(c.itens));
        feito = r;
        break;
    }
    case Tipo::Lista: {
        // The chooser stores the code and its text through its handler; the items carry the code.
        QComboBox* cb = area.combo(c.nome, c.legenda);
        for (const Codigo& i : c.itens)
            cb->addItem(i.texto, i.codigo);
        feito = cb;
        break;
    }
    case Tipo::Rotulo: feito = area.label(c.nome, c.legenda); break;
    case Tipo::Texto: feito = area.lineEdit(c.nome, c.legenda); break;
    case Tipo::Botao: feito = area.button(c.nome, c.legenda); break;
    case Tipo::Grade: feito = area.make<platform::DBGrid>(c.nome, {}, platform::grow()); break;
    }
    if (feito)
        w.porNome.insert(c.nome, feito);
}

} // namespace

const std::vector<LuzLeitor> kLuzesLeitor = {
    {Pagina::BradescoPagfor, Elemento::PagforTIT, "ComLed1", "lblLeitorPagfor", "Leitor CodBar desativado"},
    {Pagina::Hsbc, Elemento::SubTIT, "ComLed2", "lblLeitorHSBC", "Leitor CodBar"},
    {Pagina::Brasil, Elemento::SubTIT, "ComLed3", "lblLeitorBB", "Leitor CodBar"},
    {Pagina::Real, Elemento::SubTIT, "ComLed4", "lblLeitorReal", "Leitor CodBar"},
    {Pagina::Unibanco, Elemento::SubTIT, "ComLed5", "lblLeitorUnb", "Leitor CodBar"},
    {Pagina::Citibank, Elemento::SubTIT, "ComLed6", "lblLeitorCtb", "Leitor CodBar"},
    {Pagina::Itau, Elemento::SubTIT, "ComLed7", "lblLeitorItau", "Leitor CodBar"},
    {Pagina::Santander, Elemento::SubTIT, "ComLed8", "lblLeitorSantander", "Leitor CodBar"},
    {Pagina::Bradesco240, Elemento::SubTIT, "ComLed9", "lblLeitorBradesco240", "Leitor CodBar"},
    {Pagina::Bradesco240, Elemento::SubCTB, "ComLed10", "lblLeitorCtbBradesco240", "Leitor CodBar"},
    {Pagina::Santander, Elemento::SubCTB, "ComLed11", "lblLeitorCtbSantander", "Leitor CodBar"},
    {Pagina::Sofisa, Elemento::SubTIT, "ComLed12", "lblLeitorSofisa", "Leitor CodBar"},
    {Pagina::Banrisul, Elemento::SubTIT, "ComLed13", "lblLeitorBanrisul", "Leitor CodBar"},
    {Pagina::Safra, Elemento::SubTIT, "ComLed14", "lblLeitorSafra", "Leitor CodBar"},
    {Pagina::Sicoob, Elemento::SubTIT, "ComLedSicoob", "lblLeitorSicoob", "Leitor CodBar"},
    {Pagina::Sicoob, Elemento::SubCTB, "ComLedCtoSicoob", "lblLeitorCtbSicoob", "Leitor CodBar"},
};

QString NomeElemento(Pagina pagina, Elemento elemento)
{
    if (!TemElemento(pagina, elemento))
        return {};
    if (elemento == EditCodigoBarra)
        return EntradaCodigoBarra(pagina).first;
    if (elemento == GrupoTipoLayout)
        return EntradaCodigoBarra(pagina).second;
    if (elemento == LimpaCodigoBarra)
        return BotaoLimpaCodigoBarra(pagina);
    // The bill sub-page and its clear button carry the names of the page's bill member.
    if (elemento == SubCTB)
        return QString::fromLatin1(MembroContaTributoDoBanco(BancoDaPagina(pagina))->subAba);
    if (elemento == LimpaLinhaDigitavel)
        return pagina == Pagina::Banrisul ? u"btnBanrisulCodBrrasLimpaLinhaDigitavel"_s : u"btnSofisaCodBrrasLimpaLinhaDigitavel"_s;
    // The account sub-page's supplier bank and its lookup carry the lookup members' names.
    if (elemento == EditBancoFornecedor || elemento == BotaoBancoFornecedor) {
        const MembroPesquisaBanco* m = PesquisaBancoDe(pagina, SubCC);
        return m ? QString::fromLatin1(elemento == EditBancoFornecedor ? m->edit : m->botao) : QString();
    }
    // Unibanco's GPS code lookup.
    if (elemento == BotaoCodigoPagamento)
        return u"psqCodPagGPSUnb"_s;
    // The Itaú PIX memo keeps the name its key rules know.
    if (elemento == MemoChave && pagina == Pagina::Itau)
        return u"memoChave"_s;
    auto it = Prefixos().find(elemento);
    if (it == Prefixos().end())
        return {};
    return QString::fromLatin1(it->second) + Sufixo(pagina);
}

const std::vector<DeclaracaoPagina>& DeclaracoesPaginas()
{
    static const std::vector<DeclaracaoPagina> d = [] {
        std::vector<DeclaracaoPagina> v;
        for (Pagina p : PaginasComModalidade())
            v.push_back(Declarador(p).pagina());
        return v;
    }();
    return d;
}

const DeclaracaoPagina& Declaracao(Pagina pagina)
{
    for (const DeclaracaoPagina& d : DeclaracoesPaginas())
        if (d.pagina == pagina)
            return d;
    static const DeclaracaoPagina nenhuma;
    return nenhuma;
}

WidgetsModalidade ConstroiPaginas(QTabWidget* paginas, platform::DataSource* fonte)
{
    WidgetsModalidade w;
    platform::Area raiz = platform::Area::over(paginas, nullptr, platform::Arrange::Column);
    for (const DeclaracaoPagina& d : DeclaracoesPaginas()) {
        platform::Area pagina = raiz.page(paginas, d.nome, d.legenda, platform::Arrange::Column);
        w.porNome.insert(d.nome, pagina.widget());
        ConstroiFilhos(pagina, d.controles, fonte, w);
    }
    return w;
}

} // namespace tulva::payables::modality

# Севанская форель (Salmo ischchan)
system name:sevanskaya forel
name:Севанская форель
caught name:севанскую форель
maximal weight:6000
minimal weight:400
maximal depth:2000
minimal depth:100
favourite depth:bottom-55:center-60:top-35
filter:3
status:1
force:7
endurance:260
accuracy:10
day activity:80
night activity:20
price:10
rate:100
valuable weight:600
power:55
experience:3
exp rate:60
<!nsd
живец:90:bio
Червь:60:bio
Мормыш:75:bio
Икра:95:bio
Ручейник:65:bio
blesna s:65:kolebl
blesna m:80:kolebl
blesna b:85:kolebl
blesna s:70:vertush
blesna m:75:vertush
nsd!>
<!bit
rezkiy
utop
!bit>
<!pr
!pr>
end!Version-1.5
